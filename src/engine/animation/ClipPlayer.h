#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time on its node.
class ClipPlayer : public Component {
public:
    bool unscaledTime = false;

    /// Shows the clip's first pose at once. Null stops.
    void Play(std::shared_ptr<AnimationClip> clip);
    bool isPlaying() const { return clip_ && (clip_->loop || time_ < clip_->length); }

protected:
    void OnFrame() override;

private:
    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0;
};

}  // namespace Engine
