/*
 * Runs the timed offer of a hint and its free repeat. ShowUsed picks one of the two looks and
 * starts the countdown; OnFrame drains it and calls Disable when the time is up. A click asks for
 * a video, and the result leads to ExecuteAction or to Disable. `_isTicking` gates OnFrame, so the
 * used look stays up without a limit.
 */
#include "sewing/buttons/BrovaPopupHintButton.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "game/windows/BrovaWindows.h"
#include "services/ads/AdRequests.h"
#include "sewing/hints/BrovaTipsCountController.h"

namespace Sewing {

float BrovaPopupHintButton::Duration() {
    return float(GameConfig::instance->popupHintDuration);
}

void BrovaPopupHintButton::OnCreate() {
    CoreGameTopButton::OnCreate();
    instance = this;
    _usedButton->onClick.Subscribe(*this, &BrovaPopupHintButton::OnUsedButtonClick);
    node().SetActive(false);
}

void BrovaPopupHintButton::OnDisable() {
    // The pulse loops for ever, so it has to be killed when the node goes inactive.
    Tweens::Kill(node());
}

void BrovaPopupHintButton::ShowUsed(bool used) {
    _unUsedParent->SetActive(!used);
    _usedParent->SetActive(used);
    node().SetActive(true);
    _isTicking = !used;
    _elapsedTime = 0;

    // A shrink begun by Disable may still be running, and its last step would switch the node off
    // again.
    Tweens::Kill(node());
    node().setLocalScale(used ? 1 : 0.7f);
    if (used) return;
    Sequence(node())
        .Append(Tweens::Scale(node(), 1.2f, 0.2f))
        .Append(Tweens::Scale(node(), 1, 0.4f))
        .AppendCallback(
            [this] { Tweens::Scale(node(), 1.1f, 0.5f).SetLoops(loopForever, LoopMode::Yoyo); });
}

void BrovaPopupHintButton::OnFrame() {
    if (!_isTicking) return;
    _elapsedTime += Time::deltaTime();
    // With a duration of 10 and 4 seconds gone, the fill is 0.6.
    _progressImage->fillAmount = 1 - Clamp01(_elapsedTime / Duration());
    if (_elapsedTime >= Duration()) Disable();
}

void BrovaPopupHintButton::Disable() {
    _isTicking = false;
    Tweens::Kill(node());
    node().setLocalScale(1);
    Sequence(node())
        .Append(Tweens::Scale(node(), 1.2f, 0.2f))
        .Append(Tweens::Scale(node(), 0.2f, 0.1f))
        .AppendCallback([this] { node().SetActive(false); });
}

void BrovaPopupHintButton::Click() {
    CoreGameTopButton::Click();
    const auto onVideoEnded = [this](bool earned) { earned ? ExecuteAction() : Disable(); };
    RequestVideo(*this, AdPlacement::core_pupup_hint_rv, onVideoEnded,
                 !BrovaWindows::TipsController().TipUsedOnThisLevel);
}

void BrovaPopupHintButton::ExecuteAction() {
    // The level may have ended while the video ran.
    if (levelHasEnded()) return;
    BrovaWindows::TipsController().UseTip(true);
    BrovaWindows::instance->OnTipUsed();
}

}  // namespace Sewing
