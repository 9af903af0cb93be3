#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The baked assets, by relative paths such as "settings/GameSettings.json". A path that is
/// absolute or climbs with ".." names nothing. What a missing asset means is up to the caller.
namespace Engine::Resources {

/// The folder that the build baked them into, found from the program's own place, until it is set.
const std::filesystem::path& root();
void setRoot(std::filesystem::path folder);

std::optional<std::filesystem::path> Find(std::string_view path);
std::optional<std::string> Read(std::string_view path);

/// The paths of the assets anywhere under a folder whose names match the pattern, sorted.
std::vector<std::string> List(std::string_view folder, const std::string& pattern = "*");

}  // namespace Engine::Resources
