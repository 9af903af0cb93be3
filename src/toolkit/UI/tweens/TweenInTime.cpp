/*
 * Advances a clock while enabled and hands the resulting progress to the subclass. Starting and
 * stopping both go through `SetEnabled`, which rewinds the clock.
 */
#include "toolkit/UI/tweens/TweenInTime.h"

#include "engine/core/Time.h"
#include "toolkit/numbers/MathUtils.h"

namespace VelmarTools::UI {

void TweenInTime::SetEnabled(bool value) {
    // Playing a running tween therefore changes only its loop count.
    if (std::exchange(enabled, value) == value) return;
    elapsed = 0;
    OnProgress();
    OnEnabledChanged();
}

float TweenInTime::GetProgress() const {
    // Positions 0.25, 0.5 and 0.75 give 0.5, 1 and 0.5.
    return PingPong(2 * cyclePosition(), 1);
}

void TweenInTime::Play(int loops) {
    loopsCount = static_cast<float>(loops);
    SetEnabled(true);
}

Task<> TweenInTime::Playing(int loops) {
    Play(loops);
    while (enabled) co_await EndOfFrame();
}

float TweenInTime::cyclePosition() const {
    return duration > 0 ? Utils::Frac(elapsed / duration) : 0;
}

void TweenInTime::OnFrame() {
    if (!enabled) return;
    elapsed += realtime ? Time::realDeltaTime() : Time::deltaTime();
    // Measured over the whole run: 2 loops of 0.5 seconds stop once 1 second has passed.
    if (loopsCount > 0 && elapsed > loopsCount * duration) {
        SetEnabled(false);
    } else {
        OnProgress();
    }
}

}  // namespace VelmarTools::UI
