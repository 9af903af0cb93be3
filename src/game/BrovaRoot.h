#pragma once

#include "game/Prelude.h"
#include "toolkit/ECSGame/root/GameRoot.h"

namespace Brova {

class BackgroundSkinController;
class BrovaLevelsController;
class BrovaMoneyController;
class BrovaMoneySkinController;
class BrovaProgressSkinController;
class BrovaTipsCountController;
class HandSkinController;
class LineSkinController;

/// Owns the game's controllers, and with them all saved state.
class BrovaRoot : public GameRootOf<BrovaRoot> {
public:
    Ref<BrovaLevelsController> levels;
    Ref<BrovaMoneyController> money;
    Ref<BrovaMoneySkinController> moneySkin;
    Ref<BrovaProgressSkinController> progressSkin;
    Ref<LineSkinController> lineSkinController;
    Ref<HandSkinController> handSkinController;
    Ref<BackgroundSkinController> backgroundSkinController;
    Ref<BrovaTipsCountController> tipsCount;

protected:
    void DeclareControllers(ControllerList& list) override;
    void OnQuit() override;
};

}  // namespace Brova
