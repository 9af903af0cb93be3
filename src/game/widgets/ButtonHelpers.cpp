/*
 * Helpers around buttons that forward a press, tint a set of graphics or hold a button back for a
 * while.
 */
#include "game/widgets/ButtonHelpers.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/GameConfig.h"

namespace Brova {

void PointerDownTransfer::OnCreate() {
    // Without a target graphic the first one found on the node counts as the face. It stops taking
    // raycasts, so that a press can reach the larger area.
    Graphic* face = playButton->targetGraphic.get();
    if (!face) face = playButton->node().Find<Graphic>();
    if (face) face->raycastTarget = false;
}

void PointerDownTransfer::OnPointerDown(const PointerEvent& event) {
    EventSystem::SendPointerDown(playButton->node(), event);
}

void ButtonGraphics::SetInteractable(bool interactable) {
    for (const Ref<Graphic>& graphic : _graphics) {
        graphic->color = interactable ? _activeColor : _inactiveColor;
    }
}

void NoThanksButton::OnEnable() {
    if (!_noThanksButton) return;
    _delay < 0 ? RevealLater(*_noThanksButton) : RevealLater(*_noThanksButton, _delay);
}

void RevealLater(Button& button, float seconds) {
    // An earlier wait must go first, or it would show the button before the new one ends.
    Tweens::Kill(button);
    button.node().SetActive(false);
    Tweens::Delay(button, seconds, [&button] { button.node().SetActive(true); }).Unscaled();
}

void RevealLater(Button& button) {
    RevealLater(button, GameConfig::instance->noThanksDelay);
}

}  // namespace Brova
