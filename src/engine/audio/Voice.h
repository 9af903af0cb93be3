#pragma once

#include <memory>

namespace Engine {

class AudioClip;
struct Playback;

/// One sound being played. Its state follows the engine's clock, not the device, so the game runs
/// alike with and without one. A copy is silent.
class Voice {
public:
    Voice() = default;
    Voice(const Voice&) {}
    Voice& operator=(const Voice&) = delete;

    void Play(const AudioClip& clip, float leftVolume, float rightVolume, bool loop);
    void Stop();
    void SetVolume(float left, float right);
    void setPaused(bool paused);
    bool isPlaying() const;

private:
    std::shared_ptr<Playback> playback_;
};

}  // namespace Engine
