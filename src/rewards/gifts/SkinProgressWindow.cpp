/*
 * Fills the gift in a window, first with the level's latest roll and then with the same number for
 * each video watched. Both go through `FillOnce`, which animates, frees the buttons, starts
 * `Unlock` at the target and saves the points. The press latch, taken in `Show` and in
 * `OnAccelerate`, keeps the no-thanks button from closing the window until the points are in.
 * After an unlock the claim button takes its place.
 */
#include "rewards/gifts/SkinProgressWindow.h"

#include "engine/animation/Animator.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "rewards/gifts/GiftProgressControllers.h"
#include "services/ads/AdRequests.h"

namespace Brova {

void SkinProgressWindow::OnCreate() {
    _accelerateBtn->onClick.Subscribe(*this, &SkinProgressWindow::OnAccelerate);
    _claimBtn->onClick.Subscribe(*this, &SkinProgressWindow::Close);
    _noThanksBtn->onClick.Subscribe(*this, [this] {
        if (TryPressButton()) Close();
    });
}

void SkinProgressWindow::Show() {
    StopAllRoutines();
    ShowLockedLook();
    _claimBtn->node().SetActive(false);
    _noThanksBtn->node().SetActive(true);
    _accelerateBtn->node().SetActive(true);
    _accelerateBtn->interactable = false;
    Window::Show<SkinProgressWindow>();
    buttonPressed = true;  // Until the level's points are in.
    StartRoutine(PayLevel());
}

Task<> SkinProgressWindow::PayLevel() {
    co_await RealSeconds(1);
    co_await FillOnce();
}

Task<> SkinProgressWindow::FillOnce() {
    constexpr float pointsPerSecond = 15;
    const float add = gifts().progressionPerLevel;
    _accelerateBtn->interactable = false;
    co_await Rise(add, pointsPerSecond);
    _accelerateBtn->interactable = true;
    _adEffect->SetActive(false);
    ResetButtonPressed();
    // Started and not awaited, so that the points are saved at once and not after the animation.
    if (TargetReached) StartRoutine(Unlock());
    // `Rise` counts from the saved points, so they are added only after it. The sum stops at the
    // target, and the gift stays full until its progression is completed.
    gifts().AddProgress(add);
}

Task<> SkinProgressWindow::Unlock() {
    constexpr float swellTime = 0.1f;
    ShowUnlockedLook();
    _noThanksBtn->node().SetActive(false);
    _claimBtn->node().SetActive(true);
    _claimBtn->interactable = false;
    _finalGift->node().SetActive(true);
    _skinImage->sprite = _skinIcon;

    _unlockedParent->Get<Animator>().setEnabled(true);
    co_await Seconds(1);
    // Switched off before the swell begins, so that the animation and the tween do not run
    // together.
    _unlockedParent->Get<Animator>().setEnabled(false);

    const Tween swell = Tweens::Scale(_finalGift->node(), 1.5f, swellTime);
    co_await Seconds(swellTime);
    // `BurstOpen` sets the gift's scale back to 1, which a swell still running would overwrite.
    swell.Kill();
    co_await BurstOpen();
    _claimBtn->interactable = true;
}

void SkinProgressWindow::OnAccelerate() {
    if (!TryPressButton()) return;
    RequestVideo(*this, AdPlacement::skinProgress_acc_rv, [this](bool earned) {
        // An earned video's fill keeps the latch: leaving before its end would lose the points.
        if (!earned) return void(ResetButtonPressed());
        _adEffect->SetActive(true);
        StartRoutine(FillOnce());
    });
}

}  // namespace Brova
