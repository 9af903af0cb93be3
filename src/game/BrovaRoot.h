#pragma once

#include "game/Prelude.h"
#include "toolkit/ECSGame/root/GameRoot.h"

namespace Brova {

class BrovaLevelsController;
class BrovaMoneyController;
class BrovaTipsCountController;

/// Owns the game's controllers, and with them all saved state.
class BrovaRoot : public GameRootOf<BrovaRoot> {
public:
    Ref<BrovaLevelsController> levels;
    Ref<BrovaMoneyController> money;
    Ref<BrovaTipsCountController> tipsCount;

protected:
    void DeclareControllers(ControllerList& list) override;
    void OnQuit() override;
};

}  // namespace Brova
