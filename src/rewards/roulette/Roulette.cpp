/*
 * Turns the wheel to an angle that is settled when the spin begins. Spin stores the target and
 * speeds up, SlowDown takes over for the longer rest, and Finish snaps to the exact target before
 * it tells the listeners. UpdateView reaches the same end from the elapsed time instead of the
 * tween.
 */
#include "rewards/roulette/Roulette.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "toolkit/numbers/RandomValues.h"

namespace Brova {
namespace {

constexpr int fullTurns = 5;
constexpr float spinSeconds = 10;
/// Degrees. The ease would crawl through these for another second and more.
constexpr float closeEnough = 0.2f;

// The stray of 20 degrees stays inside the 30 that a segment of six has on either side of its
// middle.
int DrawFreeAngle() {
    constexpr std::array segments{0, -180, -240, -300};
    const int middle = Utils::RandomElement(segments);
    return middle + Utils::Random(-20, 20);
}

}  // namespace

void Roulette::Spin(bool free, Action finished) {
    tempAction = std::move(finished);
    const int angle = free ? DrawFreeAngle() : Utils::Random(0, 360);
    Spin(float(angle + fullTurns * 360), spinSeconds);
}

void Roulette::Spin(float angle, float duration) {
    startAngle = currentAngle = _rotator->localEuler().z;
    // A draw of 90 with the five turns gives -1890: the first tween runs to -378 in a sixth of the
    // time, the second covers the rest.
    desiredAngle = -angle;
    desiredDuration = duration;
    spinStartTime = Time::time();

    rotation.Kill();
    rotation = Tweens::Between(*this, startAngle, desiredAngle / 5, duration / 6,
                               [this](float value) { TurnTo(value); })
                   .SetEase(Ease::InCubic)
                   .OnComplete(*this, [this] { SlowDown(); });
    SpinStarted.Raise();
}

void Roulette::SlowDown() {
    const auto step = [this](float value) {
        TurnTo(value);
        if (std::abs(currentAngle - desiredAngle) < closeEnough) Finish();
    };
    rotation = Tweens::Between(*this, currentAngle, desiredAngle, desiredDuration * 5 / 6, step)
                   .SetEase(Ease::OutQuint);
}

float Roulette::finalAngle() const {
    return Repeat(desiredAngle, 360);
}

void Roulette::UpdateView() {
    if (spinStartTime <= -1) return;
    const float elapsed = Time::time() - spinStartTime;
    if (elapsed >= desiredDuration) return Finish();
    TurnTo(Lerp(startAngle, desiredAngle, glm::smoothstep(0.f, desiredDuration, elapsed)));
}

void Roulette::TurnTo(float angle) {
    currentAngle = angle;
    _rotator->setLocalRotation(FromAngleZ(angle));
}

void Roulette::Finish() {
    rotation.Kill();
    ResetTimers();
    TurnTo(desiredAngle);
    // Taken out before the event, so that a listener may start a new spin without losing that
    // spin's callback.
    const Action finished = std::exchange(tempAction, nullptr);
    SpinFinished.Raise(finalAngle());
    if (finished) finished();
}

}  // namespace Brova
