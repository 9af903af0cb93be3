/*
 * Animates one touch marker and places it on the screen. Clips go through Play, which does nothing
 * without a player, and both position setters end in setScreenPos. TouchesView lends its camera
 * and takes the marker back after Disappear.
 */
#include "toolkit/input/TouchView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/input/TouchesView.h"
#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools {
namespace {

void ShowPicture(const Ref<Image>& pic, const std::string& path) {
    if (!path.empty()) Utils::SetSpriteSafe(pic, LoadSprite(path));
}

}  // namespace

void TouchView::Appear() {
    node().SetActive(true);
    Play(appear);
}

Task<> TouchView::Disappear() {
    Play(disappear);
    // Without a clip there is no wait, and the marker is hidden at once.
    if (disappear) co_await RealSeconds(disappear->length);
    node().SetActive(false);
    if (TouchesView::instance) TouchesView::instance->ReturnToPool(*this);
}

void TouchView::setScreenPos(Vec2 screenPos) {
    _screenPos = screenPos;
    // The marker must have a parent with a rectangle, since its local position is worked out
    // there.
    const RectTransform& parentRect = RectOf(*node().parent());
    node().setLocalPosition(Vec3(parentRect.ScreenToLocal(screenPos), 0));
}

void TouchView::setTargetWorldPos(Vec3 worldPos) {
    // Needs a live TouchesView; only its camera may be unset.
    Ref<Camera> camera = TouchesView::instance->uiCamera;
    if (!camera) camera = Camera::main();
    setScreenPos(camera->WorldToScreen(worldPos));
}

void TouchView::OnEnable() {
    const TouchSettings& settings = TouchSettings::instance();
    ShowPicture(picPressed, settings.picPressed);
    ShowPicture(picNotPressed, settings.picNormal);
}

void TouchView::OnFrame() {
    if (isTapping && anim && !anim->isPlaying()) Play(idle);
}

void TouchView::Play(const std::shared_ptr<AnimationClip>& clip) {
    if (anim) anim->Play(clip);
}

}  // namespace VelmarTools
