#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// Leaves a level alone for a while, then plays it in its hint's order with a slow and a fast hand,
/// at 30 and 60 frames a second. Gives what went wrong; nothing for a sound level.
///
/// With a folder, it saves "<level>.png" there (torn, half sewn, shut and mended), and the screen
/// at the first failure as "<level>-failed.png".
std::vector<std::string> TryLevel(const std::string& level,
                                  const std::filesystem::path& pictures = {});

/// The levels of every kind's list.
std::vector<std::string> ShippedLevels();

}  // namespace Testing
