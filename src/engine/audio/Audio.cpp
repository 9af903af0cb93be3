/*
 * Opens the device and keeps the time of every listed playback. Sounds run out by this countdown
 * and not by word from the device, so they also end in a silent run.
 */
#include "engine/audio/Audio.h"

#include <stdexcept>

#include "engine/audio/AudioState.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine::Audio {

bool OpenDevice() {
    auto& speaker = Service<AudioState>().speaker;
    try {
        // An open speaker is kept, while a failed opening is tried again at the next call.
        if (!speaker) speaker = std::make_shared<Speaker>();
    } catch (const std::runtime_error& error) {
        Log::Warning("No audio device, running silent: {}", error.what());
    }
    return speaker != nullptr;
}

void Advance(float seconds) {
    auto& audio = Service<AudioState>();
    // Done even while suspended, so the list does not fill with dead entries. The loop below
    // relies on it and locks without a check for null.
    std::erase_if(audio.playbacks, [](const auto& playback) { return playback.expired(); });
    if (audio.suspended) return;
    for (const auto& entry : audio.playbacks) {
        if (const auto playback = entry.lock(); !playback->paused) playback->secondsLeft -= seconds;
    }
}

void setSuspended(bool suspended) {
    auto& audio = Service<AudioState>();
    audio.suspended = suspended;
    for (const auto& entry : audio.playbacks) {
        if (const auto playback = entry.lock()) playback->Hold(suspended);
    }
}

const std::vector<PlayedSound>& recentlyPlayed() {
    return Service<AudioState>().played;
}

}  // namespace Engine::Audio
