/*
 * Keeps an index into the states and a progress counted in lengths of the current clip. Each frame
 * adds its time, poses the node, and enters the following state once the clip has run through.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

float LengthOf(const AnimatorState& state) {
    return state.clip ? state.clip->length : 0;
}

}  // namespace

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(&AnimatorState::name, state, normalizedTime);
}

void Animator::SetTrigger(std::string_view trigger) {
    Enter(&AnimatorState::trigger, trigger, 0);
}

void Animator::Advance(float seconds) {
    const AnimatorState* state = currentState();
    if (!state) return;
    const float length = LengthOf(*state);
    // With a clip of 2 s, a step of 0.5 s adds 0.25. A state without a clip, or with one of no
    // length, counts as finished at once, which also avoids a division by zero.
    progress_ = length > 0 ? progress_ + seconds / length : 1;
    if (state->clip) state->clip->Sample(node(), progress_ * length);
    // Comes after the sampling, so the old clip still shows its end. Time beyond the end is
    // dropped, as the next state begins at 0.
    if (progress_ >= 1 && !state->next.empty()) Play(state->next);
}

const AnimatorState* Animator::currentState() const {
    return current_ < states.size() ? &states[current_] : nullptr;
}

void Animator::OnFrame() {
    Advance(unscaledTime ? Time::realDeltaTime() : Time::deltaTime());
}

void Animator::OnDisable() {
    current_ = 0;
    progress_ = 0;
}

// The key picks the field to compare, so names and triggers share one search. The first match
// wins.
void Animator::Enter(std::string AnimatorState::*key, std::string_view value, float progress) {
    const auto found = std::ranges::find(states, value, key);
    if (found == states.end()) {
        return Log::Warning("The animator of {} does not know \"{}\"", node().path(), value);
    }
    current_ = found - states.begin();
    progress_ = progress;
}

}  // namespace Engine
