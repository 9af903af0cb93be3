#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/windows/Zid3UWindow.h"
#include "toolkit/ECSGame/levels/GainedRewardView.h"
#include "toolkit/ECSGame/levels/StarView.h"
#include "toolkit/UI/tweens/FadeText.h"

namespace Brova {

class DifficultyLabel;
class GiftProgression;
class WinActiveRV;

/// Shows the stars, pays the reward, and advances the level index.
class BrovaWinLevelWindow : public Zid3UWindow {
public:
    Ref<DifficultyLabel> _difficultyLabel;
    Ref<Label> shownTextLabel;
    Ref<FadeText> _multiplierFadeText;
    Ref<GainedRewardView> rewardView;
    Ref<Node> starsParent;
    Ref<RectTransform> _bottomSection;  ///< Lifted clear of the banner.
    Ref<Node> buttonsParent;
    Ref<Button> restartButton;
    Ref<Button> x2Button;  ///< Optional; the scene binds it to `OnX2Clicked`.
    Ref<Button> x5Button;
    Ref<Button> noThanksButton;
    Ref<Button> noBonusButton;  ///< In place of `noThanksButton`, when a gift follows.
    Ref<Button> leaderboardButton;
    Ref<WinActiveRV> _activeRv;
    Ref<Label> _multiplierText;
    Ref<Label> _additionalCoinsText;
    Ref<Label> _noBonusText;
    Ref<GiftProgression> _giftProgression;  ///< Optional.
    float starsAppearanceDelay = 0.2f;
    /// Taken from below `starsParent` unless there are exactly three.
    std::vector<Ref<StarView>> stars;

    /// The result: play the same level again.
    bool RestartPressed = false;

    /// The window appears once the interstitial before it, if any, is over.
    void Show() override;
    virtual std::string shownText() const;
    virtual Task<> ShowingReward();
    /// Reports the finish, advances the index and closes; once for each showing.
    virtual void NextPressed();
    void OnX2Clicked();
    void LeaderboardButtonClick();
    /// The gift panel follows the payout, and ends the window in its place.
    bool ShowGiftProgression() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { noThanksReveal_.Kill(); }

private:
    void Appear();
    void PrepareStars();
    Task<> Celebrate();
    Task<> LightAllStars();
    Task<> LightLastStar();
    /// Returns whether the star is collected, and plays its sound if so.
    static bool AnnounceStar(int index);

    void OnMultiplierChanged(int multiplier);
    void OnMultiplierClicked(int multiplier);
    void OnMultiplierVideoEnded(int multiplier, bool earned);
    void OnNoThanksPressed();
    void OnRestartPressed();

    void PayOut(int multiplier);
    Task<> SlideInGift();
    void OnBurstFinished();
    void CloseAfterAd();
    void CloseNow();

    bool _noThanksPressed = false;
    bool _xCoinsPressed = false;
    float _noBannerHeight = 0;
    bool _firstStart = true;
    bool finished_ = false;
    Tween noThanksReveal_;
};

}  // namespace Brova
