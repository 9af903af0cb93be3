/*
 * Shows a collected star by shrinking it from ten times its size to normal and then turning on the
 * particles. An uncollected star is hidden at once.
 */
#include "toolkit/ECSGame/levels/StarView.h"

#include "engine/tween/Tweens.h"

namespace VelmarTools::ECSGame {
namespace {

constexpr float startScale = 10;
constexpr float quickSeconds = 0.3f;
constexpr float slowSeconds = 0.5f;

}  // namespace

void StarView::SetState(bool collected) {
    Show(collected, quickSeconds);
}

void StarView::SetState(bool collected, bool withAnimation) {
    // Zero seconds stands for no tween.
    Show(collected, withAnimation ? slowSeconds : 0);
}

void StarView::Show(bool collected, float seconds) {
    Tweens::Kill(*starParent);  // An earlier stamp must not light the particles.
    starParent->SetActive(collected);
    particles->SetActive(false);
    if (!collected) return;

    // Without a tween the star takes its final scale here, and the particles stay off.
    starParent->setLocalScale(seconds > 0 ? startScale : 1);
    if (seconds <= 0) return;
    Tweens::Scale(*starParent, 1, seconds).SetEase(Ease::OutFlash).OnComplete(*this, [this] {
        particles->SetActive(true);
    });
}

}  // namespace VelmarTools::ECSGame
