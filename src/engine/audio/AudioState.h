/*
 * Holds what clips, voices and the frame update share. Clips and playbacks are listed weakly, so
 * being listed does not keep them alive.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Speaker.h"

namespace Engine {

class AudioClip;

struct Playback {
    float secondsLeft = 0;  ///< Infinite for a loop.
    bool paused = false;
    // Empty without a device; the playback is timed all the same.
    std::optional<SpeakerChannel> channel;

    void Hold(bool suspended) {
        // Either reason holds the sound, so the end of a suspension does not resume one that was
        // paused by itself.
        if (channel) channel->setPaused(paused || suspended);
    }
};

/// What the audio sources share among themselves.
struct AudioState {
    std::shared_ptr<Speaker> speaker;
    std::map<std::string, std::weak_ptr<AudioClip>> clips;
    std::vector<std::weak_ptr<Playback>> playbacks;
    std::vector<PlayedSound> played;
    bool suspended = false;
};

}  // namespace Engine
