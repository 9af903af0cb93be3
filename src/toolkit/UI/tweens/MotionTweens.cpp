/*
 * Moves a target out and back from a remembered position, or keeps turning it by a step each
 * frame.
 */
#include "toolkit/UI/tweens/MotionTweens.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace DiZador {

void TweenJiggle::OnCreate() {
    TweenInTime::OnCreate();
    if (target) startPosition = target->position();
}

void TweenJiggle::OnProgress(float progress) {
    const float shaped = easeOut ? Eased(Ease::OutSine, progress) : progress;
    // Offsets start from the position saved at creation, so repeated cycles do not accumulate
    // drift.
    if (target) target->setPosition(startPosition + jiggle * PingPong(shaped, 1));
}

void TweenSpinning::OnProgress(float) {
    if (target) target->setEuler(target->euler() + rotation * Time::deltaTime());
}

}  // namespace DiZador
