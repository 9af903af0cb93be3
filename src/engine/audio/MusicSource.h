#pragma once

#include <memory>

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;

/// Plays one clip at a time, in real time. It stops when it is disabled.
class MusicSource : public Component {
public:
    /// Both are read by `Play`.
    std::shared_ptr<AudioClip> clip;
    bool loop = true;

    float volume() const { return volume_; }
    void setVolume(float volume);  ///< 0 to 1.

    /// Starts `clip` from its beginning; without one it only stops.
    void Play();
    void Stop() { voice_.Stop(); }
    void Pause() { voice_.setPaused(true); }
    void Resume() { voice_.setPaused(false); }
    bool isPlaying() const { return voice_.isPlaying(); }  // False while paused.

protected:
    void OnDisable() override { Stop(); }

private:
    float volume_ = 1;
    Voice voice_;
};

}  // namespace Engine
