#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Brova::Content {

struct LevelDescription;

/// A new template, named after the level, with its own "Camera" and "Background".
Node& BuildLevel(const LevelDescription& description);

}  // namespace Brova::Content
