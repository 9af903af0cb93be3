/*
 * Adds skin shortcuts to the game driver. A skin's name is looked up in the catalogue, which gives
 * both its id and the controller of its kind, and the questions and grants go to that controller.
 * Shop tests call OpenShop before PressCell.
 */
#pragma once

#include "content/skins/SkinCatalog.h"
#include "game/BrovaRoot.h"
#include "game/money/BrovaMoneyController.h"
#include "rewards/shop/BrovaSkinsWindow.h"
#include "rewards/skins/SkinControllers.h"
#include "support/game/GameDriver.h"

namespace Testing {

/// The whole game, for tests of skins. They go by their names, such as "thread/gold".
class SkinsDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    // The name must be in the catalogue, because the result is dereferenced at once.
    static int64_t Id(std::string_view skin) { return Brova::Content::SkinNamed(skin)->id; }
    static Brova::BrovaSkinController& KindOf(std::string_view skin) {
        return *Brova::Content::SkinNamed(skin)->Controller();
    }
    static Brova::BrovaSkinController& threads() { return KindOf("thread/red"); }

    static bool Owns(std::string_view skin) { return KindOf(skin).IsOwned(Id(skin)); }
    static bool Wears(std::string_view skin) { return KindOf(skin).ActiveSkinId() == Id(skin); }
    static bool IsLocked(std::string_view skin) { return KindOf(skin).IsLocked(Id(skin)); }
    static void Grant(std::string_view skin) { KindOf(skin).OwnSkin(Id(skin)); }
    void SetCoins(int amount) {
        // Adds the difference: from 30 coins, SetCoins(10) adds -20.
        Brova::BrovaRoot::instance->money->AddMoney(amount - coins(), false);
    }

    Brova::BrovaSkinsWindow& OpenShop() {
        if (levelIndex() == 0) JumpToLevel(1);
        Press("Skins");
        return WaitFor<Brova::BrovaSkinsWindow>();
    }
    void PressCell(std::string_view skin) {
        // The cell has to be scrolled into view before it can be pressed.
        ScrollTo(skin);
        Press(skin);
    }
};

}  // namespace Testing
