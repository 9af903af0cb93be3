/*
 * Turns the base class's progress into colour, rotation and scale. Most effects blend between two
 * fixed ends, whereas `TransformRotation` adds to the current angle and `TweenShake` splits each
 * cycle into two phases.
 */
#include "toolkit/UI/tweens/LoopingTweens.h"

#include <cmath>

#include "engine/core/Time.h"

namespace VelmarTools::UI {

void TweenColor::OnEnabledChanged() {
    if (!tgt) return;
    if (enabled) {
        startCol = tgt->color;
    } else {
        tgt->color = startCol;
    }
}

void TweenColor::OnProgress(float progress) {
    if (tgt) tgt->color = Lerp(startCol, tgtColor, progress);
}

void TweenColor::OnCreate() {
    TweenInTime::OnCreate();
    // Needed here too, because `startsEnabled` sets the flag without calling `OnEnabledChanged`.
    if (tgt) startCol = tgt->color;
}

void TweenRotation::OnProgress(float progress) {
    // Smoothing slows the motion near both ends: progress 0.25 becomes about 0.16, while 0.5 stays
    // 0.5.
    if (tgt) tgt->setLocalEuler(Lerp(angleStart, angleEnd, glm::smoothstep(0.f, 1.f, progress)));
}

void TweenScale::OnProgress(float progress) {
    if (tgt) tgt->setLocalScale(Lerp(1.f, tgtScale, progress));
}

void TransformRotation::OnProgress(float) {
    if (tgt) tgt->setLocalEuler(tgt->localEuler() + angleSpeed * Time::deltaTime());
}

void TweenShake::PlayOnce() {
    loopsCount = 1 - idleTimeFraction;
    SetEnabled(true);
}

void TweenShake::OnProgress(float progress) {
    Node& target = tgt ? *tgt : node();
    if (progress <= idleTimeFraction) {
        const float step = InverseLerp(0, idleTimeFraction, progress);
        // Strength rises and falls once, so the shake begins and ends at rest. With a fraction of
        // 0.09, progress 0.045 gives step 0.5 and full strength.
        const float strength = PingPong(2 * step, 1);
        target.setLocalScale(Lerp(1.f, tgtActionScale, strength));
        target.setLocalRotation(FromAngleZ(strength * shakeAngle * std::cos(shakeSpeed * step)));
    } else {
        const float step = InverseLerp(idleTimeFraction, 1, progress);
        // With two loops the scale peaks at step 0.5 and is back at 1 when the next shake begins.
        target.setLocalScale(Lerp(1.f, tgtIdleScale, PingPong(idleScaleLoops * step, 1)));
        target.setLocalRotation(noRotation);
    }
}

}  // namespace VelmarTools::UI
