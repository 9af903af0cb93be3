/*
 * Runs the window of a won level. Enabling it resets the stars, hides the buttons and starts
 * `Celebrating`, which shows the reward, brings the buttons back and then stamps the stars one by
 * one. The next button only prepares the payout; after that each disposed coin pays its share, and
 * the end of the burst leaves for the next level.
 */
#include "toolkit/ECSGame/levels/WinLevelWindow.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/haptics/Haptic.h"

namespace VelmarTools::ECSGame {
namespace {

constexpr float secondsPerStar = 0.3f;

}  // namespace

void WinLevelWindow::Show() {
    ShowWithDelay<WinLevelWindow>([](Ref<WinLevelWindow> window) { return window->showingDelay; });
}

ICoinBurst& WinLevelWindow::coinBurst() {
    return *Ref(Scene::current().Find<ICoinBurst>(Inactive::Include));
}

void WinLevelWindow::OnCreate() {
    EndLevelWindow::OnCreate();
    if (nextLevelButton) nextLevelButton->onClick.Subscribe(*this, &WinLevelWindow::NextPressed);
}

void WinLevelWindow::OnEnable() {
    ResetStars();
    EndLevelWindow::OnEnable();
    if (xAdRewardForButton) xAdRewardForButton->node().SetActive(false);
    buttonsParent->SetActive(false);
    StartRoutine(Celebrating());
}

void WinLevelWindow::ResetStars() {
    // `starsParent` must hold at least three stars when this search runs, because `Celebrating`
    // reads three entries through `at`, which throws past the end.
    if (stars.size() != MaxStarsCount) {
        const auto found = starsParent->FindAllInChildren<StarView>(Inactive::Include);
        stars.assign(found.begin(), found.end());
    }
    for (const auto& star : stars) star->SetState(false);
}

Task<> WinLevelWindow::Celebrating() {
    co_await ShowingReward();
    co_await Seconds(starsAppearanceDelay);
    // Back before the stars, so the next button can be pressed while they are still appearing.
    buttonsParent->SetActive(true);
    Haptic::Vibrate(HapticType::Light);

    for (int i = 0; i < MaxStarsCount; ++i) {
        // With 2 stars won, indexes 0 and 1 are stamped and 2 stays hidden. The pause and the
        // haptic follow in all three rounds.
        stars.at(i)->SetState(i < levelsController()->winStarsCount());
        co_await Seconds(secondsPerStar);
        Haptic::Vibrate(HapticType::Medium);
    }
}

Task<> WinLevelWindow::ShowingReward() {
    rewardView->SetReward(levelsController()->levelWinMoney());
    co_return;
}

void WinLevelWindow::ShowNextWindow(float /*moneyMultiplier*/) {
    moneyAdded_ = 0;
    moneyToAdd_ = levelsController()->levelWinMoney();
    // Rounded up so that the coins cover the whole sum: 100 over 30 coins gives 4 each.
    moneyPerCoin_ = CeilToInt(float(moneyToAdd_) / float(coinBurst().CoinsCount()));
    buttonsParent->SetActive(false);
}

void WinLevelWindow::OnCoinDisposed() {
    // Caps the total at the level's money: for 100 at 4 each, the 25th coin completes the sum and
    // the later ones add 0.
    const int income = std::min(moneyPerCoin_, moneyToAdd_ - moneyAdded_);
    moneyAdded_ += income;
    GameRoot::Get<PlayerMoneyController>()->AddMoney(income, true);
}

void WinLevelWindow::OnSoakingFinished() {
    LeaveForNextLevel(*this);
    // The subscription lasts for one payout, so the next burst needs a new one.
    coinBurst().Finished.Unsubscribe(*this, &WinLevelWindow::OnSoakingFinished);
}

}  // namespace VelmarTools::ECSGame
