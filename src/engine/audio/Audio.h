#pragma once

#include <string>
#include <vector>

namespace Engine {

struct PlayedSound {
    std::string path;
    float volume = 1;
};

namespace Audio {

/// Clips loaded from now on can be heard. Without a device it logs once and the run stays silent.
bool OpenDevice();

/// Moves every sound on by a frame's real time.
void Advance(float seconds);

/// Holds every sound while the game is in the background.
void setSuspended(bool suspended);

/// The latest effects and tracks that were started, oldest first.
const std::vector<PlayedSound>& recentlyPlayed();

}  // namespace Audio
}  // namespace Engine
