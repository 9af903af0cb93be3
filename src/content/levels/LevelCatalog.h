#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Templates.h"
#include "game/Prelude.h"
#include "game/levels/LevelType.h"

namespace Brova::Content {

struct LevelDescription;

/// Makes the levels loadable as templates. Call it at the start of every run, after the engine's
/// types are registered and before the functions below.
void InstallLevels();

/// In playing order.
std::vector<std::string> LevelNames(LevelType type);
TemplateReference LevelReference(std::string_view name);

/// Throws `LevelError` for a level that is missing or wrong.
LevelDescription LoadLevelDescription(std::string_view name);

}  // namespace Brova::Content
