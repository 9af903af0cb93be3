/*
 * Sells a random locked skin.
 */
#include "toolkit/ECSGame/skins/MoneySkinController.h"

#include "engine/core/Random.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"

namespace VelmarTools::ECSGame {

Ref<PlayerMoneyController> MoneySkinController::moneyController() {
    return Get<PlayerMoneyController>();
}

void MoneySkinController::BuyRandomSkin() {
    if (!buySkinAvailable()) return;
    // Paid before the unlock, because the price depends on the unlocked count, which the unlock
    // raises.
    moneyController()->PayMoney(nextSkinPrice());

    std::vector<int> locked;
    for (int ind = 0; ind < skinsCount(); ++ind) {
        if (IsLocked(ind)) locked.push_back(ind);
    }
    // `locked` has an entry here, since `buySkinAvailable` requires a locked skin.
    UnlockSkin(locked[Random::Range(0, int(locked.size()))]);
}

}  // namespace VelmarTools::ECSGame
