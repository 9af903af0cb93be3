/*
 * Plays tweens and sequences as timelines. Once a frame, Advance adds the elapsed time to a
 * tween's position and hands it to Seek, which works out the loop and the time within it, raises
 * the callbacks and lets Show apply the eased value. Show then seeks the children that it passes,
 * so a sequence works by recursion. `loop_` and `shownTime_` hold what was shown last, from which
 * the next call knows what lies in between.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Sixty frames of a sixtieth of a second must make one second, whatever the rounding.
constexpr double tolerance = 1e-4;

}  // namespace

double TweenState::totalDuration() const {
    if (loops == loopForever && duration > 0) return std::numeric_limits<double>::infinity();
    return delay + double{duration} * std::max(loops, 1);
}

void TweenState::Seek(double time) {
    position = time;
    if (!isAlive() || (!started && time + tolerance < delay)) return;
    const bool atEnd = time + tolerance >= totalDuration();
    if (atEnd && completed) return;
    // `started` outlives Rewind, so the start value is read only once, however often a sequence
    // repeats. A callback of `onStart` may kill the tween, hence the second check.
    if (!std::exchange(started, true)) {
        onStart.Raise();
        if (begin && isAlive()) begin();
    }

    const double played = std::max(time - delay, 0.0);
    // The end belongs to the last loop: three loops of 2 seconds at time 6 show loop 2 at its full
    // 2 seconds, not loop 3 at 0.
    const auto loop = atEnd          ? std::max(loops, 1) - 1
                      : duration > 0 ? std::int64_t(played / duration)
                                     : 0;
    // A sequence finishes each loop that it leaves, so that no call in it is passed over.
    for (; loop_ < loop && !children.empty(); ++loop_) {
        Show(loop_, duration);
        if (loopMode == LoopMode::Yoyo) continue;
        // Last child first, so that where several children move the same thing, the first one's
        // start value is what remains.
        std::for_each(children.rbegin(), children.rend(),
                      [](Child& child) { child.tween->Rewind(); });
        shownTime_ = 0;
    }
    loop_ = loop;
    Show(loop, atEnd ? duration : float(played - double(loop) * duration));
    if (isAlive()) onUpdate.Raise();
    completed = atEnd;
    if (completed && isAlive()) onComplete.Raise();
}

void TweenState::Show(std::int64_t loop, float time) {
    const bool backwards = loopMode == LoopMode::Yoyo && loop % 2 == 1;
    const float progress = duration > 0 ? time / duration : 1;
    const float eased = Eased(ease, backwards ? 1 - progress : progress);
    if (apply && isAlive()) apply(loopMode == LoopMode::Incremental ? eased + float(loop) : eased);

    const float from = std::exchange(shownTime_, eased * duration);
    const auto [earliest, latest] = std::minmax(from, shownTime_);
    for (std::size_t i = 0; i < children.size() && isAlive(); ++i) {
        // A copy, since a callback may change `children` while this child is running.
        const Child child = children[backwards ? children.size() - 1 - i : i];
        // Whatever lies between the old and the new time counts, so a step from 0.9 to 1.1 still
        // reaches a call at 1.0.
        const bool touched = child.start <= latest + tolerance &&
                             child.start + child.tween->totalDuration() >= earliest - tolerance;
        if (touched) child.tween->Seek(std::max(shownTime_ - child.start, 0.f));
    }
}

void TweenState::Rewind() {
    if (!started) return;
    std::for_each(children.rbegin(), children.rend(), [](Child& child) { child.tween->Rewind(); });
    if (apply && isAlive()) apply(0);
    completed = false;
    loop_ = 0;
    shownTime_ = 0;
}

std::shared_ptr<TweenState> TweenPlayer::Add(Object& target, float seconds) {
    auto tween = tweens.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->duration = seconds > 0 ? seconds : 0;
    return tween;
}

void TweenPlayer::Advance() {
    // Tweens made by callbacks start with the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        const auto tween = tweens[i];
        const float seconds = tween->unscaled ? Time::realDeltaTime() : Time::deltaTime();
        // While time stands still, only tweens with neither length nor delay are played, and these
        // finish at once.
        if (tween->nested || (seconds == 0 && tween->totalDuration() > 0)) continue;
        try {
            tween->Seek(tween->position + seconds);
        } catch (...) {
            Log::Exception(std::current_exception());
            tween->killed = true;
        }
    }
    // Only after the loop, which goes by index. Nested tweens leave the list here and are kept by
    // the `children` of their sequence.
    std::erase_if(tweens, [](const auto& t) { return t->nested || t->completed || !t->isAlive(); });
}

}  // namespace Engine
