#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Testing {

struct MonkeyRun {
    /// With the switches and the last actions; empty when the game held.
    std::string fault;
    std::chrono::duration<double> played{0};
};

/// Mistreats a game with random switches for this much game time, and then has a player win a
/// level from where it stopped. A seed plays the same way for as long as the game stays the same.
/// A fault's screen is saved into `pictures`, when that is given.
MonkeyRun RunMonkey(std::uint32_t seed, std::chrono::seconds length,
                    const std::filesystem::path& pictures = {});

}  // namespace Testing
