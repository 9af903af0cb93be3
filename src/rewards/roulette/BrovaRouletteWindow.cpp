/*
 * Runs the prize wheel's window: free and video spins, the countdown to the next free spin, and
 * what follows a prize. A spin disables the buttons, and they come back when the wheel reports its
 * reward or the video is not earned. An ordinary prize refills the wheel and leaves the window
 * open, while a jackpot is stored in `ReceivedSkin` and closes it. A routine refreshes the view
 * once a second.
 */
#include "rewards/roulette/BrovaRouletteWindow.h"

#include "engine/tasks/Waits.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "platform/text/Localization.h"
#include "rewards/roulette/RouletteController.h"
#include "services/ads/AdRequests.h"
#include "services/analytics/HCAnalyticsManager.h"

namespace Brova::UI {
namespace {

RouletteController& FreeSpins() {
    return *BrovaRoot::instance->roulette;
}

}  // namespace

void BrovaRouletteWindow::OnCreate() {
    _spinButton->onClick.Subscribe(*this, &BrovaRouletteWindow::OnSpinForVideo);
    _freeSpinButton->onClick.Subscribe(*this, &BrovaRouletteWindow::OnFreeSpin);
    _noThanks->onClick.Subscribe(*this, &BrovaRouletteWindow::OnNoThanks);
    _rouletteRewards->RewardReceived.Subscribe(*this, &BrovaRouletteWindow::OnRewardReceived);
}

void BrovaRouletteWindow::Show() {
    // Clears the last visit's jackpot, so a value found after closing belongs to this visit.
    ReceivedSkin = nullptr;
    Window::Show<BrovaRouletteWindow>();
    _rouletteRewards->SetItems();
    FreeButtons();
    // The refresh loop never ends by itself, so the old one is stopped before another starts.
    StopAllRoutines();
    StartRoutine(KeepUpToDate());
}

Task<> BrovaRouletteWindow::KeepUpToDate() {
    while (true) {
        UpdateView();
        co_await RealSeconds(1);
    }
}

void BrovaRouletteWindow::UpdateView() {
    const bool due = FreeSpins().FreeSpinAvailable();
    _freeSpinButton->node().SetActive(due);
    _spinButton->node().SetActive(!due);
    _timerText->node().SetActive(!due);
    _timerText->setText(Platform::Translate("UI_FreeSpinIn") + " " + FreeSpins().TimeLeftText());
}

void BrovaRouletteWindow::SetButtonsInteractable(bool interactable) {
    _spinButton->interactable = interactable;
    _freeSpinButton->interactable = interactable;
    _noThanks->interactable = interactable;
}

// Undoes both locks: the buttons' own flag and the pressed state that TryPressButton checks.
void BrovaRouletteWindow::FreeButtons() {
    SetButtonsInteractable(true);
    ResetButtonPressed();
}

void BrovaRouletteWindow::SpendFreeSpin() {
    // Covers the video button too, which UpdateView is about to show in place of the free one
    // while the wheel still turns.
    SetButtonsInteractable(false);
    FreeSpins().SaveLastFreeSpinTime();
    // Swaps the buttons at once instead of up to a second later.
    UpdateView();
}

void BrovaRouletteWindow::OnFreeSpin() {
    if (!TryPressButton()) return;
    SpendFreeSpin();
    _roulette->Spin(/*free=*/true);
    // The pressed state can go already, as the buttons stay disabled until the reward arrives.
    ResetButtonPressed();
    HCAnalyticsManager::TrackCustomEvent("CUSTOM:ROULETTE:FreeSpinUsed");
}

void BrovaRouletteWindow::DebugJackpotSpin() {
    SpendFreeSpin();
    _roulette->Spin(1740.f, 5.f);
}

void BrovaRouletteWindow::OnSpinForVideo() {
    if (!TryPressButton()) return;
    SetButtonsInteractable(false);
    RequestVideo(*this, AdPlacement::roulette_spin_rv, [this](bool earned) {
        if (earned) {
            _roulette->Spin(/*free=*/false);
        } else {
            // No spin means no reward event, so nothing else would release the buttons.
            FreeButtons();
        }
        UpdateView();
    });
}

void BrovaRouletteWindow::OnRewardReceived(RouletteItemView& item) {
    FreeButtons();
    const auto* jackpot = dynamic_cast<RouletteItemView_JackpotSkin*>(&item);
    // Any other prize leaves the player here with a newly filled wheel.
    if (!jackpot) return _rouletteRewards->SetItems();

    // Set before Close, so the skin is already in place for whatever reacts to the closing.
    ReceivedSkin = jackpot->skin;
    HCAnalyticsManager::TrackCustomEvent("CUSTOM:ROULETTE:JackpotWon");
    Close();
}

void BrovaRouletteWindow::OnNoThanks() {
    if (!TryPressButton()) return;
    RequestInterstitial(
        *this, AdPlacement::close_roulette, [this] { Close(); },
        GameConfig::instance->FsOnWindowClose);
}

}  // namespace Brova::UI
