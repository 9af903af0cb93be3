/*
 * Independent scene components that adjust or move a node: two correct a setting once, one turns a
 * target and one flies a star.
 */
#include "game/widgets/SceneHelpers.h"

#include "engine/core/Time.h"
#include "engine/render/PointLight.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "services/ads/BrovaPalvoManager.h"

namespace Brova {

void ShadowsDisabler::OnCreate() {
    _light = node().Find<PointLight>();
    const Ref<BrovaPalvoManager> ads = BrovaPalvoManager::instance();
    // Without an ads manager to judge the device, the shadows stay on.
    if (_light && ads && ads->IsLowEndDevice()) _light->castsShadows = false;
}

void DDFIX::OnEnable() {
    if (auto* canvas = node().Find<Canvas>()) canvas->overrideSorting = false;
}

void TransformRotator::OnFrame() {
    // Scaling by the frame time keeps the speed the same at any frame rate.
    target->setEuler(target->euler() + rotation * Time::deltaTime());
}

void CollectorStar::Move(Vec3 sourcePosition, bool perfect) {
    const float seconds = perfect ? 1 : 0.5f;
    activeStar->setPosition(sourcePosition);
    activeStar->setLocalScale(perfect ? 4 : 2);
    activeStar->SetActive(true);
    // The start is a scene position but the goal is the local origin, so the slot is wherever the
    // star's parent lies.
    Tweens::LocalMove(*activeStar, Vec3(0), seconds).SetEase(Ease::OutFlash);
    Tweens::Scale(*activeStar, 1, seconds);
}

void CollectorStar::Hide() {
    activeStar->SetActive(false);
    Tweens::Kill(*activeStar);
}

}  // namespace Brova
