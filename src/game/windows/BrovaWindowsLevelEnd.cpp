// What follows a win and a loss.

#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/windows/BrovaLoseLevelWindow.h"
#include "game/windows/BrovaSpecialLevelWindow.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "game/windows/BrovaWindows.h"

namespace Brova {
namespace {

bool ChooserIsOn() {
    return GameConfig::instance->useClientLevelSystem;
}

}  // namespace

void BrovaWindows::ShowWinLevelWindow() {
    CoreGameView().Show(false);
    AfterClose(Show<BrovaWinLevelWindow>(), [this] { OnWinWindowClosed(); });
}

Task<> BrovaWindows::OnWinWindowClosed() {
    const bool rewardsTaken = co_await ShowQuestRewards();
    if (!rewardsTaken) co_return;

    if (Window::Get<BrovaWinLevelWindow>()->RestartPressed) co_return RestartLevel(/*soft=*/false);
    if (!ChooserIsOn() && TryOfferBonusLevel()) co_return;
    if (TryShowNewSkinWindow()) co_return;
    // With the chooser on, the win window has led there already.
    if (!ChooserIsOn()) GoToNextLevel(/*isBonus=*/false);
}

bool BrovaWindows::TryOfferBonusLevel() {
    if (!LevelsController().BonusLevelToOffer() || GameConfig::instance->varnekBonusSystem) {
        return false;
    }
    auto& offer = Show<BrovaSpecialLevelWindow>();
    AfterClose(offer, [this, offer = Ref(offer)] { GoToNextLevel(offer->PlayPressed); });
    return true;
}

void BrovaWindows::ShowLoseWindow() {
    AfterClose(Show<BrovaLoseLevelWindow>(), [this] { OnLoseWindowClosed(); });
}

void BrovaWindows::OnLoseWindowClosed() {
    if (!Window::Get<BrovaLoseLevelWindow>()->SkipPressed) return RestartLevel(/*soft=*/false);
    // The next level in order is not the chosen one, which its win would be recorded for.
    if (ChooserIsOn()) return GoToClientLevelSystem(/*refillLevels=*/false);
    // Now, while the state is still the loss: from the menu the index cannot advance.
    if (!LevelsController().isBonusLevel) LevelsController().ChangeLocation();
    GoToNextLevel(/*isBonus=*/false);
}

}  // namespace Brova
