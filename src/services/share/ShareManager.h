#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::Share::ShareManager {

using Response = std::function<void(bool shared)>;

/// Opens the system's share sheet. When it cannot tell what the player did, that counts as shared.
void Share(std::string text, std::string title = {}, Response onResponse = {});
void Share(std::string text, Response onResponse);

/// Shows an imitation of the sheet, which shares nothing.
Task<> ShowEmulation(std::string text, std::string title, Response onResponse = {});

}  // namespace VelmarTools::Share::ShareManager
