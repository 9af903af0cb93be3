#pragma once

#include <vector>

#include "toolkit/ECSGame/levels/EndLevelWindow.h"
#include "toolkit/ECSGame/levels/GainedRewardView.h"
#include "toolkit/ECSGame/levels/StarView.h"
#include "toolkit/ECSGame/money/ICoinBurst.h"
#include "toolkit/ads/WatchAdButtonView.h"

namespace VelmarTools::ECSGame {

/// Shows the reward and the stars, and prepares the payout. A subclass starts the game's coin
/// burst after `ShowNextWindow`, with `OnCoinDisposed` and `OnSoakingFinished` on its events.
class WinLevelWindow : public EndLevelWindow {
public:
    static constexpr int MaxStarsCount = 3;

    Ref<Button> nextLevelButton;  ///< Optional.
    /// The optional offer of a multiplied reward. This class keeps it hidden.
    Ref<WatchAdButtonView> xAdRewardForButton;
    std::string xAdRewardText = "Get x{0}";
    Ref<Label> xAdRewardTitle;
    Ref<GainedRewardView> rewardView;
    Ref<Node> starsParent;
    float showingDelay = 0.5f;  ///< Real seconds.
    float starsAppearanceDelay = 0.2f;
    /// Taken from below `starsParent` unless there are exactly three.
    std::vector<Ref<StarView>> stars;

    /// After `showingDelay`.
    static void Show();

    std::string shownText() const override { return EndLevelWindow::shownText() + "\nCOMPLETED!"; }
    int xRewardForAd() const { return 2; }
    /// Splits the level's money over the burst's coins. No multiplier is applied.
    void ShowNextWindow(float moneyMultiplier = 1);

protected:
    /// The scene's; throws `MissingObjectError` without one.
    static ICoinBurst& coinBurst();

    virtual Task<> ShowingReward();
    virtual void NextPressed() { ShowNextWindow(); }
    void OnCoinDisposed();
    void OnSoakingFinished();

    void OnCreate() override;
    void OnEnable() override;

private:
    void ResetStars();
    Task<> Celebrating();

    int moneyAdded_ = 0;
    int moneyToAdd_ = 0;
    int moneyPerCoin_ = 0;
};

}  // namespace VelmarTools::ECSGame
