/*
 * Runs one showing of the gift panel: the level's points flow in, a video can add the same number
 * again, and a full gift bursts into its skin. `Show` rolls the points and starts `PayLevel`; that
 * and the boost both go through `FillBy`, which saves the points or, at the target, starts
 * `Unlock`. The buttons are held during a fill and a video. The next button or the end of the
 * celebration leads to `End`.
 */
#include "rewards/gifts/GiftProgression.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "game/windows/Zid3UWindow.h"
#include "platform/text/Localization.h"
#include "rewards/gifts/GiftProgressControllers.h"
#include "services/ads/AdRequests.h"

namespace Brova {
namespace {

// Points a second.
constexpr float levelSpeed = 30;
constexpr float boostSpeed = 35;

}  // namespace

void GiftProgression::OnCreate() {
    parentWindow = node().FindInParents<Zid3UWindow>();
    _accelerateBtn->onClick.Subscribe(*this, &GiftProgression::OnAccelerate);
    _getButton->onClick.Subscribe(*this, &GiftProgression::OnGet);
    _nextButton->onClick.Subscribe(*this, &GiftProgression::End);
}

void GiftProgression::Show() {
    if (!gifts().ProgressionExists()) return Hide();

    // A routine left from an earlier showing would add its points to this one.
    StopAllRoutines();
    _adWatched = ended_ = false;
    // Kept for the whole showing: once `CompleteProgression` has run, the controller's target is
    // the next gift, while the ownership text and the video still concern this one.
    _skinConfig = gifts().GetTargetConfig();
    _progressImage->sprite = _bgImage->sprite = _skinImage->sprite = _skinConfig->ico;
    // This call makes the roll, which `PayLevel` and the boost then read from
    // `progressionPerLevel`; rolling again later would pay a number other than the one shown.
    _boostText->setText(
        fmt::format("{} +{}%", Platform::Translate("UI_Boost"), gifts().GetPerLevelProgression()));

    ShowLockedLook();
    _unlockedText->node().SetActive(false);
    for (const Ref<Button>& button : {_getButton, _accelerateBtn, _nextButton}) {
        button->node().SetActive(false);
    }
    node().SetActive(true);
    StartRoutine(PayLevel());
}

Task<> GiftProgression::PayLevel() {
    co_await RealSeconds(1);
    co_await FillBy(gifts().progressionPerLevel, levelSpeed, nullptr);
    // A full gift has nothing left to speed up.
    _accelerateBtn->node().SetActive(!TargetReached);
    co_await RealSeconds(GameConfig::instance->noThanksDelay);
    _nextButton->node().SetActive(true);
}

void GiftProgression::AddProgress(float add, float speed, Action onComplete) {
    StartRoutine(FillBy(add, speed, std::move(onComplete)));
}

Task<> GiftProgression::FillBy(float add, float speed, Action onComplete) {
    SetButtonsInteractable(false);
    co_await Rise(add, speed);
    if (TargetReached) {
        // The unlock frees the buttons, and by the end of this wait a video may hold them again.
        ShowUnlockedSkin();
        co_await Seconds(1);
    } else {
        // Saved after the rise, because `Rise` starts from the saved points: from 40 with 20 to
        // add it shows 40 to 60, and saving first would show 60 to 80. At the target nothing is
        // added, since `Unlock` completes the gift.
        gifts().AddProgress(add);
        SetButtonsInteractable(true);
    }
    if (onComplete) onComplete();
}

Task<> GiftProgression::Unlock() {
    ShowUnlockedLook();
    _finalGift->node().SetActive(false);
    co_await Seconds(0.1f);
    co_await BurstOpen();
    // A video watched for the boost also asks for ownership; without one the skin is just
    // unlocked.
    gifts().CompleteProgression(_skinConfig->id, /*own=*/_adWatched);
    ShowOwnership();
    SetButtonsInteractable(true);
}

void GiftProgression::ShowOwnership() {
    const BrovaSkinController& skins = gifts().SkinController();
    const bool owned = skins.IsOwned(_skinConfig->id);
    _unlockedText->setText(Platform::Translate(owned ? "UI_Owned" : "UI_Unlocked"));
    _unlockedText->node().SetActive(true);
    _getButton->node().SetActive(skins.CanGetForAd(_skinConfig->id));
}

void GiftProgression::SetButtonsInteractable(bool interactable) {
    _nextButton->node().Get<InputGroup>().interactable = interactable;
    _accelerateBtn->interactable = _getButton->interactable = interactable;
}

void GiftProgression::OnAccelerate() {
    // The window's press latch is held from here until the video fails, or until its points are in
    // and the wait after an unlock is over.
    if (!parentWindow->TryPressButton()) return;
    SetButtonsInteractable(false);
    RequestVideo(*this, AdPlacement::skinProgress_acc_rv, [this](bool earned) {
        if (!earned) {
            parentWindow->ResetButtonPressed();
            return SetButtonsInteractable(true);
        }
        _adWatched = true;
        _adEffect->SetActive(true);
        AddProgress(gifts().progressionPerLevel, boostSpeed, [this] {
            _adEffect->SetActive(false);
            parentWindow->ResetButtonPressed();
        });
    });
}

void GiftProgression::OnGet() {
    // After an earned video they stay held, as the celebration ends the showing by itself.
    SetButtonsInteractable(false);
    RequestVideo(*this, AdPlacement::skinProgress_unlockSkin_rv, [this](bool earned) {
        if (!earned) return SetButtonsInteractable(true);
        // At once: a quit during the celebration must not cost the player the video's reward.
        gifts().OwnSkin(_skinConfig->id);
        ShowOwnership();
        StartRoutine(CelebrateOwning());
    });
}

Task<> GiftProgression::CelebrateOwning() {
    constexpr float swellTime = 0.4f;
    constexpr float settleTime = 0.8f;
    Node& text = _unlockedText->node();
    text.setLocalScale(0);
    Sequence(text)
        .Append(Tweens::Scale(text, 1.2f, swellTime))
        .Append(Tweens::Scale(text, 1, settleTime));
    co_await Seconds(swellTime + settleTime);
    co_await RealSeconds(0.5f);
    End();
}

void GiftProgression::End() {
    // The next button and the celebration can both arrive here; only the first raises the event.
    if (!std::exchange(ended_, true)) ProgressionEnded.Raise();
}

}  // namespace Brova
