// The shop, and the windows that present a skin.

#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/quests/BrovaQuestsManager.h"
#include "rewards/reveal/NewSkinWindow.h"
#include "rewards/reveal/SkinOwnedWindows.h"
#include "rewards/shop/BrovaSkinsWindow.h"
#include "rewards/skins/SkinControllers.h"
#include "sewing/level/SewingManager.h"

namespace Brova {

LineSkinController& BrovaWindows::LineSkinsController() {
    return *BrovaRoot::instance->lineSkinController;
}

// A negative `tabIndex` leaves the shop's choice of tab alone.
void BrovaWindows::ShowSkinsWindow(Action onClose, int tabIndex) {
    auto& shop = Show<BrovaSkinsWindow>();
    AfterClose(shop, std::move(onClose));
    if (tabIndex >= 0) shop.SelecTab(tabIndex);
}

// True means that a window is up and that `OnNewSkinWindowClosed` carries the flow on, so the
// caller must not move to a level itself.
bool BrovaWindows::TryShowNewSkinWindow() {
    const SkinConfig skin = LineSkinsController().GetFirstToShowAvailable();
    if (!skin) return false;
    auto& window = Show<NewSkinWindow>();
    window.SetSkin(*skin);
    AfterClose(window, [this] { OnNewSkinWindowClosed(); });
    return true;
}

// The move to the chooser or to the next level is started before the shop is shown. What follows
// the shop therefore differs: the chooser's window in one case, `OnSkinsWindowClosed` in the
// other.
void BrovaWindows::OnNewSkinWindowClosed() {
    constexpr int threadsTab = 0;
    if (GameConfig::instance->useClientLevelSystem) {
        GoToClientLevelSystem(/*refillLevels=*/false);
        ShowSkinsWindow([this] { ShowClientLevelSystemWindow(); }, threadsTab);
    } else {
        GoToNextLevel(/*isBonus=*/false);
        ShowSkinsWindow([this] { OnSkinsWindowClosed(); }, threadsTab);
    }
}

void BrovaWindows::ShowNewSkinOwnedWindow(SkinConfig skin) {
    Show<NewSkinOwnedWindow>([this] { ShowMainMenuWindow(); }).AnimateSkin(std::move(skin));
}

void BrovaWindows::ShowQuestNewSkinOwnedWindow(SkinConfig skin, const std::string& description) {
    // With the chooser on, the level has been closed by now.
    if (SewingManager::instance) SewingManager::instance->HideToy();
    // This runs when the window closes, possibly after the quests manager has gone, hence the
    // check. With the flag cleared, `ShowQuestRewards` goes on to the next skin instead of
    // returning false.
    const auto clearReward = [] {
        if (BrovaQuestsManager::instance) BrovaQuestsManager::instance->readySkin = false;
    };
    Show<NewQuestSkinOwnedWindow>(clearReward).AnimateSkin(std::move(skin), description);
}

}  // namespace Brova
