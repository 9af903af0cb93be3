/*
 * Switches a toy's star between hidden, unlit and lit, and flies a newly won one into place.
 * Unlock clears `isLocked` when the star sets off but sets `isActive` only when it lands, so a
 * star in flight is no longer locked and not yet lit.
 */
#include "rewards/closet/ToysClosetStar.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "rewards/closet/ToysCloset.h"

namespace Brova::Closet {

void ToysClosetStar::Lock() {
    isLocked = true;
    isActive = false;
    activeStar->node().SetActive(false);
    unactiveStar->node().SetActive(false);
}

void ToysClosetStar::ShowUnlit() const {
    unactiveStar->node().SetActive(true);
}

void ToysClosetStar::Pose(float z, float size, float alpha) const {
    Node& star = activeStar->node();
    star.setLocalPosition({Vec2(star.localPosition()), z});
    star.setLocalScale(size);
    activeStar->material.setColor(Color::white.WithAlpha(alpha));
}

void ToysClosetStar::Unlock(bool forced, Action onDone) {
    // Zero means not read yet. It must be read before Pose changes the scale, or later flights
    // would end at the wrong size.
    if (startScale == 0) startScale = activeStar->node().localScale().x;
    isLocked = false;
    activeStar->node().SetActive(true);
    if (forced) {
        Pose(0, startScale, 1);
        isActive = true;
        return;
    }

    const auto fly = [this](float t) {
        Pose(LerpUnclamped(zOoffset, 0.f, Eased(moveEase, t)),
             Lerp(scale, startScale, Eased(Ease::OutQuad, t)), Eased(alphaEase, t));
    };
    // Sets the starting pose at once, so that the star is not seen at rest before the tween's
    // first step.
    fly(0);
    Tweens::Custom(*this, moveDuration, {}, fly)
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this, onDone = std::move(onDone)] {
            particles->Play();
            // Set before the counter is updated, which is asked to count active stars only.
            isActive = true;
            ToysCloset::instance->UpdateStarsCounter(/*pulse=*/true, /*calcOnlyActiveStars=*/true,
                                                     /*unlockIfCan=*/true);
            if (onDone) onDone();
        });
}

}  // namespace Brova::Closet
