#pragma once

#include "toolkit/ECSGame/skins/SkinsController.h"

namespace VelmarTools::ECSGame {

class PlayerMoneyController;

/// Skins that are bought blind: the price buys one of the locked skins at random.
class MoneySkinController : public SkinsControllerOf<MoneySkin> {
public:
    SkinViewConfigs viewConfigs() const override { return ViewConfigsOf<MoneySkinsViewConfig>(); }
    static Ref<PlayerMoneyController> moneyController();

    virtual int GetSkinPrice(int unlockedSkinsCount) const = 0;
    int nextSkinPrice() const { return GetSkinPrice(unlockedSkinsCount()); }
    bool enoughMoney() const { return money() >= nextSkinPrice(); }
    bool buySkinAvailable() const { return anySkinLocked() && enoughMoney(); }

    /// Does nothing unless `buySkinAvailable`.
    void BuyRandomSkin();
};

}  // namespace VelmarTools::ECSGame
