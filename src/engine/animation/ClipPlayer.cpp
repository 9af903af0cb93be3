/*
 * Adds up frame time for one clip and poses the node with it.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Time.h"

namespace Engine {

void ClipPlayer::Play(std::shared_ptr<AnimationClip> clip) {
    clip_ = std::move(clip);
    time_ = 0;
    if (clip_) clip_->Sample(node(), 0);
}

void ClipPlayer::OnFrame() {
    // Tested before the time is added, so the frame that crosses the end still shows the last
    // pose.
    if (!isPlaying()) return;
    time_ += unscaledTime ? Time::realDeltaTime() : Time::deltaTime();
    clip_->Sample(node(), time_);
}

}  // namespace Engine
