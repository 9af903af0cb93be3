// The prize wheel, and the rewards of quests.

#include "engine/tasks/Waits.h"
#include "game/BrovaRoot.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/gifts/GiftProgressControllers.h"
#include "rewards/quests/BrovaQuestsManager.h"
#include "rewards/reveal/SkinOwnedWindows.h"
#include "rewards/roulette/BrovaRouletteWindow.h"

namespace Brova {

BrovaGiftSkinProgressionController& BrovaWindows::SkinProgressController() {
    return *BrovaRoot::instance->bgGiftProgress;
}

BrovaQuestsManager& BrovaWindows::QuestsManager() {
    return *BrovaQuestsManager::instance;
}

void BrovaWindows::ShowRouletteWindow() {
    // The prize is read when the window closes, as it is not known yet when the wheel is shown. An
    // empty skin leads to the main menu.
    Show<BrovaRouletteWindow>([this] {
        if (const SkinConfig won = Window::Get<BrovaRouletteWindow>()->ReceivedSkin) {
            ShowNewSkinOwnedWindow(won);
        } else {
            ShowMainMenuWindow();
        }
    });
}

// Presents the prepared quest skins one by one, waiting for each window to go before the next is
// prepared. False tells `OnWinWindowClosed` to go no further.
Task<bool> BrovaWindows::ShowQuestRewards() {
    while (QuestsManager().PrepareNextSkin()) {
        QuestsManager().ShowSkin();
        co_await Until([this] { return !IsWindowShown<NewQuestSkinOwnedWindow>(); });
        // Reading the flag also clears it, so one reward cannot stop a later call too.
        if (std::exchange(QuestsManager().readySkin, false)) co_return false;
    }
    co_return true;
}

}  // namespace Brova
