#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

struct TrialOptions {
    /// A folder for "<level>.png" (torn, half sewn, shut and mended), and for the screen at the
    /// first failure, "<level>-failed.png".
    std::filesystem::path pictures;
    /// Plays by a `RestlessPlayer`, each with a seed of its own.
    unsigned restlessPlays = 2;
};

/// Checks a level's layout and leaves it alone for a while. Then plays it in its hint's order with
/// a slow and a fast hand, at 30 and 60 frames a second, and restlessly. Gives what went wrong;
/// nothing for a sound level.
std::vector<std::string> TryLevel(const std::string& level, const TrialOptions& options = {});

/// The levels of every kind's list.
std::vector<std::string> ShippedLevels();

}  // namespace Testing
