/*
 * Runs the win screen from the interstitial before it to the one after it. `Show` hides the
 * choices and requests the first ad, `Appear` fills the window, and `OnEnable` starts the
 * coroutines that light the stars. Taking or declining the multiplier leads to `PayOut`, and the
 * end of its coin burst to `NextPressed`, unless the gift panel takes over that last step. The
 * next and restart paths share `finished_`, so only the first of them closes a showing.
 * `_noThanksPressed` and `_xCoinsPressed` keep the choice for the decision on the closing ad.
 */
#include "game/windows/BrovaWinLevelWindow.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/GameConfig.h"
#include "game/audio/BrovaSoundManager.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/GameManager.h"
#include "game/money/BrovaMoneySoakEffect.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "game/windows/BrovaWindows.h"
#include "game/windows/WinActiveRV.h"
#include "platform/text/Localization.h"
#include "rewards/gifts/GiftProgressControllers.h"
#include "rewards/gifts/GiftProgression.h"
#include "services/ads/AdRequests.h"
#include "services/ads/BrovaPalvoManager.h"
#include "services/analytics/HCAnalyticsManager.h"
#include "services/leaderboards/LeaderBoard.h"
#include "services/leaderboards/SocialManager.h"
#include "sewing/buttons/CornerButtons.h"
#include "sewing/level/SewingManager.h"
#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/effects/EffectsManager.h"
#include "toolkit/haptics/Haptic.h"

namespace Brova {
namespace {

constexpr int starsCount = 3;
constexpr float bannerLift = 100;

BrovaLevelsController& Levels() {
    return BrovaWindows::LevelsController();
}

}  // namespace

void BrovaWinLevelWindow::OnCreate() {
    restartButton->onClick.Subscribe(*this, &BrovaWinLevelWindow::OnRestartPressed);
    noThanksButton->onClick.Subscribe(*this, &BrovaWinLevelWindow::OnNoThanksPressed);
    noBonusButton->onClick.Subscribe(*this, &BrovaWinLevelWindow::OnNoThanksPressed);
    leaderboardButton->onClick.Subscribe(*this, &BrovaWinLevelWindow::LeaderboardButtonClick);
    _activeRv->MultiplierChanged.Subscribe(*this, &BrovaWinLevelWindow::OnMultiplierChanged);
    _activeRv->MultiplierClicked.Subscribe(*this, &BrovaWinLevelWindow::OnMultiplierClicked);
    if (_giftProgression) {
        _giftProgression->ProgressionEnded.Subscribe(*this, &BrovaWinLevelWindow::NextPressed);
    }
}

// Asked anew at the reveal of the refusal button, at the payout and at the end of the burst. The
// last two answers must agree: false at the payout and true at the end would leave neither a gift
// panel nor a call of `NextPressed`.
bool BrovaWinLevelWindow::ShowGiftProgression() const {
    const GameConfig& config = *GameConfig::instance;
    return _giftProgression && config.useGiftSkinProgress &&
           BrovaWindows::SkinProgressController().ProgressionExists() &&
           BrovaWindows::LevelIndex() >= config.showGiftProgressAfterLevel;
}

std::string BrovaWinLevelWindow::shownText() const {
    return fmt::format("{} {}!", BrovaMainMenuWindow::LevelName(),
                       Platform::Translate("UI_Header_Completed"));
}

void BrovaWinLevelWindow::Show() {
    // The resting height is read once, before the first lift. Read again at a later showing it
    // would include the lift, and a height of 40 would grow to 140 and then 240.
    if (std::exchange(_firstStart, false)) _noBannerHeight = _bottomSection->anchoredPosition().y;
    _activeRv->node().SetActive(false);
    noThanksButton->node().SetActive(false);
    noBonusButton->node().SetActive(false);
    RequestInterstitial(
        *this, AdPlacement::winLevel_fs_beforeShown, [this] { Appear(); },
        GameConfig::instance->fsBeforeWinScreen);
}

void BrovaWinLevelWindow::Appear() {
    ResetButtonPressed();
    finished_ = false;
    // `SlideInGift` may have hidden the reward at the last showing.
    rewardView->node().SetActive(true);
    const float lift = BrovaPalvoManager::instance()->IsBannerShown() ? bannerLift : 0;
    _bottomSection->setAnchoredPosition(
        {_bottomSection->anchoredPosition().x, _noBannerHeight + lift});
    Window::Show<BrovaWinLevelWindow>();

    _difficultyLabel->SetDifficulty(GameManager::instance->difficulity);
    shownTextLabel->node().SetActive(true);
    shownTextLabel->setText(shownText());
    _noBonusText->setText(std::to_string(Levels().levelWinMoney()));
    if (_giftProgression) _giftProgression->Hide();
    BrovaHomeButton::Show(false);
    BrovaSettingsButton::Show(true);

    // The handle is kept because a failed video and `OnDisable` both have to stop a reveal that is
    // still pending.
    noThanksReveal_ =
        Tweens::Delay(*this, GameConfig::instance->noThanksDelay, [this] {
            (ShowGiftProgression() ? noBonusButton : noThanksButton)->node().SetActive(true);
        }).Unscaled();
    _activeRv->node().SetActive(true);
    // The bar may start on the multiplier that it last stood on, and then announces none.
    OnMultiplierChanged(_activeRv->Multiplier());
}

void BrovaWinLevelWindow::OnEnable() {
    // The choice of an earlier showing would otherwise still decide about the closing ad in
    // `CloseAfterAd`.
    _noThanksPressed = _xCoinsPressed = RestartPressed = false;
    PrepareStars();
    LevelBasedView::SetLevelText("");
    Haptic::Vibrate(HapticType::Medium);
    buttonsParent->SetActive(false);
    x5Button->node().SetActive(true);
    // A replay is offered only while there is a star left to win: with 2 stars the button shows,
    // with 3 it does not.
    restartButton->node().SetActive(GameManager::instance->starsCount < starsCount);
    StartRoutine(Celebrate());
}

void BrovaWinLevelWindow::PrepareStars() {
    starsParent->SetActive(true);
    // The search includes inactive nodes, so hidden stars are found too. Fewer than three would
    // make `stars.at` throw in the lighting coroutines.
    if (stars.size() != starsCount) {
        const auto found = starsParent->FindAllInChildren<StarView>(Inactive::Include);
        stars.assign(found.begin(), found.end());
    }
    for (const Ref<StarView>& star : stars) star->SetState(false, false);
}

Task<> BrovaWinLevelWindow::ShowingReward() {
    rewardView->SetReward(Levels().levelWinMoney());
    co_return;
}

Task<> BrovaWinLevelWindow::Celebrate() {
    leaderboardButton->node().SetActive(GameConfig::instance->useLeaderboards &&
                                        SocialManager::instance->IsAuthenticated());
    // An override of `ShowingReward` can take its time here, and the stars and buttons wait for
    // it.
    co_await ShowingReward();
    co_await Seconds(starsAppearanceDelay);
    buttonsParent->SetActive(true);
    Haptic::Vibrate(HapticType::Light);
    StartRoutine(GameConfig::instance->twoStarsMode ? LightLastStar() : LightAllStars());
}

// With 2 stars won, indexes 0 and 1 count as collected and 2 does not. The sound is found by
// adding the index to `WinStar1`, so the three star sounds must stay consecutive in the enum.
bool BrovaWinLevelWindow::AnnounceStar(int index) {
    const bool collected = Levels().winStarsCount() > index;
    if (collected) PlaySound(SoundPlacement(int(SoundPlacement::WinStar1) + index));
    return collected;
}

// Lights the stars 0.3 seconds apart, missed ones included, so the effect for a full score comes
// about 0.9 seconds after the start.
Task<> BrovaWinLevelWindow::LightAllStars() {
    for (int i = 0; i < starsCount; ++i) {
        stars.at(i)->SetState(AnnounceStar(i));
        co_await Seconds(0.3f);
        Haptic::Vibrate(HapticType::Medium);
    }
    if (Levels().winStarsCount() >= starsCount) {
        EffectsManager::instance->PlayerPerfectEffect({0, 0, -5});
    }
}

// Sets all the stars without a wait between them. Only index 2 passes true as the second argument,
// and the single vibration follows 0.6 seconds later.
Task<> BrovaWinLevelWindow::LightLastStar() {
    for (int i = 0; i < starsCount; ++i) {
        stars.at(i)->SetState(AnnounceStar(i), i == starsCount - 1);
    }
    co_await Seconds(0.6f);
    Haptic::Vibrate(HapticType::Medium);
}

// With 50 coins won, a multiplier of 3 puts "X3" on the button and "150" in the coin text.
void BrovaWinLevelWindow::OnMultiplierChanged(int multiplier) {
    _multiplierText->setText(fmt::format("{} X{}", Platform::Translate("UI_Claim"), multiplier));
    _additionalCoinsText->setText(std::to_string(multiplier * Levels().levelWinMoney()));
}

// The press taken here is held through the delay and the video, and given back in
// `OnMultiplierVideoEnded`. The multiplier is captured now, so later changes of the bar do not
// alter the payout.
void BrovaWinLevelWindow::OnMultiplierClicked(int multiplier) {
    if (!TryPressButton()) return;
    // The second lets the player see where the arrow has stopped.
    Tweens::Delay(*this, 1, [this, multiplier] {
        // The window may have gone during that second. The press is then given back by the next
        // `Appear`.
        if (!shown()) return;
        _activeRv->node().SetActive(false);
        RequestVideo(*this, AdPlacement::winLevel_x5_rv, [this, multiplier](bool earned) {
            OnMultiplierVideoEnded(multiplier, earned);
        });
    }).Unscaled();
}

// An earned video pays at once. A failed one pays nothing and leaves the multiplier bar hidden, so
// the refusal button is put up immediately for the player to go on with the plain reward.
void BrovaWinLevelWindow::OnMultiplierVideoEnded(int multiplier, bool earned) {
    if (earned) {
        _xCoinsPressed = true;
        PayOut(multiplier);
        rewardView->ShowingReward(multiplier * Levels().levelWinMoney());
        _multiplierFadeText->PlayInstance(fmt::format("X{}", multiplier),
                                          _multiplierFadeText->node().position(), &node());
    } else {
        // A reveal still waiting could otherwise bring up `noBonusButton` on top of the button
        // shown here.
        noThanksReveal_.Kill();
        noBonusButton->node().SetActive(false);  // The two share one place.
        noThanksButton->node().SetActive(true);
    }
    ResetButtonPressed();
}

// Without an earned video nothing changes except that the buttons can be pressed again.
void BrovaWinLevelWindow::OnX2Clicked() {
    if (!TryPressButton()) return;
    RequestVideo(*this, AdPlacement::winLevel_x2_rv, [this](bool earned) {
        if (earned) {
            _xCoinsPressed = true;
            PayOut(2);
            rewardView->SetReward(2 * Levels().levelWinMoney());
        }
        ResetButtonPressed();
    });
}

void BrovaWinLevelWindow::LeaderboardButtonClick() {
    LeaderBoard::instance->ShowGameCenter(GameManager::instance->LevelName());
}

// Declining still pays the plain reward. The press is not given back here but in `SlideInGift` or
// `CloseNow`, so no second choice can start a second payout.
void BrovaWinLevelWindow::OnNoThanksPressed() {
    if (!TryPressButton()) return;
    _activeRv->node().SetActive(false);
    _noThanksPressed = true;
    PayOut(1);
}

void BrovaWinLevelWindow::OnRestartPressed() {
    if (!TryPressButton()) return;
    _activeRv->node().SetActive(false);
    RequestInterstitial(*this, AdPlacement::winLevel_restart_fs, [this] {
        // The press is given back right after the request, without waiting for the ad, so this
        // callback can come after another path has ended the window. A restart pays nothing and
        // reports no finish.
        if (std::exchange(finished_, true)) return;
        RestartPressed = true;
        CloseNow();
    });
    ResetButtonPressed();
}

// Common end of the paid choices. The buttons are hidden first, then the burst gets the whole
// amount: 3 times a win of 50 is 150. What follows depends on the gift: the panel slides in while
// the burst runs, or `OnBurstFinished` moves on.
void BrovaWinLevelWindow::PayOut(int multiplier) {
    buttonsParent->SetActive(false);
    PlaySound(SoundPlacement::Salute);
    Tweens::Delay(*this, 1, [] { PlaySound(SoundPlacement::coin1); }).Unscaled();

    BrovaMoneySoakEffect& burst = *BrovaMoneySoakEffect::instance;
    burst.Explode(multiplier * Levels().levelWinMoney());
    burst.Finished.Subscribe(*this, &BrovaWinLevelWindow::OnBurstFinished);
    if (ShowGiftProgression()) StartRoutine(SlideInGift());
}

Task<> BrovaWinLevelWindow::SlideInGift() {
    SewingManager::instance->HideToy();
    co_await RealSeconds(0.5f);
    // The choice took the press; it is given back before the gift panel comes in.
    ResetButtonPressed();
    rewardView->node().SetActive(false);

    RectTransform& panel = RectOf(_giftProgression->node());
    // The resting place is read before the panel is moved aside. It then travels from 500 units
    // off to 20 in 0.3 seconds, and settles over the last 20 in 0.2.
    const Vec2 rest = panel.anchoredPosition();
    panel.setAnchoredPosition(rest + Vec2(500, 0));
    Sequence(panel.node())
        .Append(Tweens::AnchoredMove(panel, rest + Vec2(20, 0), 0.3f))
        .Append(Tweens::AnchoredMove(panel, rest, 0.2f));
    _giftProgression->Show();
}

void BrovaWinLevelWindow::OnBurstFinished() {
    // The burst is shared and `PayOut` subscribes each time, so a subscription left behind would
    // answer later bursts as well.
    BrovaMoneySoakEffect::instance->Finished.Unsubscribe(*this);
    if (!ShowGiftProgression()) NextPressed();
}

// The finish is reported before `ChangeLocation`, while the controller still stands on the level
// that was won. A skipped level reports 0 stars, and a bonus level leaves the regular index alone.
void BrovaWinLevelWindow::NextPressed() {
    if (std::exchange(finished_, true)) return;
    BrovaLevelsController& levels = Levels();
    HCAnalyticsManager::LevelFinish(
        levels.LevelNumber(), levels.SkipUsed() ? 0 : levels.winStarsCount(), levels.isBonusLevel);
    if (!levels.isBonusLevel) levels.ChangeLocation();
    CloseAfterAd();
}

void BrovaWinLevelWindow::CloseAfterAd() {
    const GameConfig& config = *GameConfig::instance;
    if (config.useClientLevelSystem && !Levels().isBonusLevel) {
        BrovaWindows::instance->GoToClientLevelSystem(true);
    }

    // No interstitial after a video, nor before the offer of one.
    const bool offerFollows = Levels().BonusLevelToOffer() && !config.useClientLevelSystem;
    // After a refusal only a coming bonus offer spares the player the ad; otherwise an earned
    // video does. The refusal is looked at first, so it wins if both flags are set.
    const bool spared = _noThanksPressed ? offerFollows : _xCoinsPressed;
    const AdPlacement placement =
        _noThanksPressed ? AdPlacement::winLevel_noThanks_fs : AdPlacement::winLevel_next_fs;
    RequestInterstitial(
        *this, placement, [this] { CloseNow(); },
        !spared && (!config.fsBeforeWinScreen || config.FsOnWindowClose));
}

void BrovaWinLevelWindow::CloseNow() {
    Close();
    ResetButtonPressed();
}

}  // namespace Brova
