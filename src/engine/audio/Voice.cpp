/*
 * Runs one sound at a time through a playback that it holds and that the shared state lists
 * weakly. The playback carries the time left and, with a device, the channel; letting go of it
 * ends the sound.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioState.h"
#include "engine/core/PerRun.h"
#include "engine/core/Recent.h"

namespace Engine {

void Voice::Play(const AudioClip& clip, float leftVolume, float rightVolume, bool loop) {
    auto& audio = Service<AudioState>();
    // Lets go of the previous sound before the new channel is made, so its channel can be taken
    // again.
    playback_ = std::make_shared<Playback>();
    playback_->secondsLeft = loop ? std::numeric_limits<float>::infinity() : clip.length();
    if (clip.samples()) playback_->channel.emplace(clip.samples(), leftVolume, rightVolume, loop);
    // A channel sounds from its creation, so one started during a suspension must be held at once.
    playback_->Hold(audio.suspended);
    audio.playbacks.push_back(playback_);
    RememberRecent(audio.played, {clip.path(), std::max(leftVolume, rightVolume)});
}

void Voice::Stop() {
    playback_.reset();
}

void Voice::SetVolume(float left, float right) {
    if (playback_ && playback_->channel) playback_->channel->SetVolume(left, right);
}

void Voice::setPaused(bool paused) {
    if (!playback_) return;
    playback_->paused = paused;
    playback_->Hold(Service<AudioState>().suspended);
}

bool Voice::isPlaying() const {
    // The time left is counted down by `Audio::Advance`; for a loop it stays infinite.
    return playback_ && !playback_->paused && playback_->secondsLeft > 0;
}

}  // namespace Engine
