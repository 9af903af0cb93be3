#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    std::string trigger{};  ///< Enters this state from any other; may be empty.
    std::string next{};     ///< The state that follows when the clip has run once; may be empty.
};

/// A state machine of clips that poses its node. It begins in the first state, and returns to it
/// when it is disabled. A change of state shows at the next `Advance`, which each frame brings.
class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    bool unscaledTime = false;

    /// An unknown state or trigger is logged as a warning and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    void SetTrigger(std::string_view trigger);

    /// With 0 it only shows the current pose.
    void Advance(float seconds);

    /// Null without states.
    const AnimatorState* currentState() const;
    /// 1 at the end of the current clip; it counts on from there.
    float normalizedTime() const { return progress_; }

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Enter(std::string AnimatorState::*key, std::string_view value, float progress);

    std::size_t current_ = 0;
    float progress_ = 0;
};

}  // namespace Engine
