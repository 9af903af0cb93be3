/*
 * Implements the handles through which tweens are configured and combined. A handle refers weakly
 * to its state, so calls on a tween that is gone do nothing, and the setters return the handle for
 * chaining. A `Sequence` is itself a tween: its duration grows as children are placed on its
 * timeline, and `lastAppendedStart` tells `Join` where the latest appended item began.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace Engine {

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Negative values and NaN both become 0.
    if (const auto state = state_.lock()) state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopMode mode) const {
    if (const auto state = state_.lock()) {
        state->loops = loops;
        state->loopMode = mode;
    }
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (const auto state = state_.lock()) state->unscaled = unscaled;
    return *this;
}

Tween Tween::OnStart(Object& owner, Action action) const {
    if (const auto state = state_.lock(); state && action)
        state->onStart.Subscribe(owner, std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Object& owner, Action action) const {
    if (const auto state = state_.lock(); state && action)
        state->onUpdate.Subscribe(owner, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Object& owner, Action action) const {
    if (const auto state = state_.lock(); state && action)
        state->onComplete.Subscribe(owner, std::move(action));
    return *this;
}

bool Tween::isActive() const {
    const auto state = state_.lock();
    return state && state->isAlive() && !state->completed;
}

void Tween::Kill() const {
    // Only sets a flag; unlike `Complete`, it does not move the tween to its end.
    if (const auto state = state_.lock()) state->killed = true;
}

void Tween::Complete() const {
    const auto state = state_.lock();
    // A tween that loops forever has no end to seek to, so the call leaves it as it is.
    if (state && std::isfinite(state->totalDuration())) state->Seek(state->totalDuration());
}

Sequence::Sequence(Object& target) : Tween(Service<TweenPlayer>().Add(target, 0)) {
    SetEase(Ease::Linear);
}

// Moves the join point to the present end and inserts there. Append 2 s, join 3 s, append 1 s: the
// starts are 0, 0 and 3, and the duration goes 2, 3, 4.
Sequence& Sequence::Append(const Tween& tween) {
    if (const auto state = state_.lock()) state->lastAppendedStart = state->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto state = state_.lock();
    // `Insert` does not move the join point, so a `Join` after it still lines up with the last
    // appended item.
    return state ? Insert(state->lastAppendedStart, tween) : *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    const auto state = state_.lock();
    const auto child = tween.state_.lock();
    if (!state || !child) return *this;
    // Checked before anything is changed, so the sequence is intact after the throw.
    if (!std::isfinite(child->totalDuration())) {
        throw std::invalid_argument("an endless tween cannot be part of a sequence");
    }
    child->nested = true;
    // Keeps the children sorted by start. `upper_bound` puts a new one behind those with the same
    // start, so ties stay in the order of insertion.
    const auto place =
        std::ranges::upper_bound(state->children, atSeconds, {}, &TweenState::Child::start);
    state->children.insert(place, {atSeconds, child});
    // Measured once, so a child's loops must be set before it is inserted. With a duration of 4, a
    // 1 s child at 2 changes nothing, and one at 3.5 makes it 4.5.
    state->duration = std::max(state->duration, atSeconds + float(child->totalDuration()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto state = state_.lock()) {
        // The gap counts as the appended item: after an interval of 1 at duration 2, `Join` starts
        // at 2 and `Append` at 3. A negative interval adds nothing.
        state->lastAppendedStart = state->duration;
        state->duration += std::max(seconds, 0.f);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    const auto state = state_.lock();
    // The delay needs an object to belong to, so without a target the action is dropped.
    if (!state || !state->target) return *this;
    return Append(Tweens::Delay(*state->target, 0, std::move(action)));
}

}  // namespace Engine
