/*
 * Declares the root object through which game code reaches the main controllers. The fields are
 * handed to the controller list in DeclareControllers, and the order there, not the order of the
 * fields, decides the order of updates.
 */
#pragma once

#include "game/Prelude.h"
#include "toolkit/ECSGame/root/GameRoot.h"

namespace Brova {

// Names are enough for the references below, which keeps the controllers' headers out of this one.
// Code that calls a controller through the root has to include that controller's own header.
class BackgroundSkinController;
class BrovaBGGiftProgressController;
class BrovaLevelsController;
class BrovaMoneyController;
class BrovaMoneySkinController;
class BrovaProgressSkinController;
class BrovaQuestController;
class BrovaTipsCountController;
class ClientLevelSystemController;
class HandSkinController;
class LineSkinController;
class RouletteController;

namespace Closet {
class ToysClosetController;
}

/// Owns the game's controllers, and with them all saved state.
class BrovaRoot : public GameRootOf<BrovaRoot> {
public:
    Ref<BrovaLevelsController> levels;
    Ref<BrovaMoneyController> money;
    Ref<BrovaMoneySkinController> moneySkin;
    Ref<BrovaProgressSkinController> progressSkin;
    Ref<Closet::ToysClosetController> toysCloset;
    Ref<LineSkinController> lineSkinController;
    Ref<HandSkinController> handSkinController;
    Ref<BackgroundSkinController> backgroundSkinController;
    Ref<BrovaTipsCountController> tipsCount;
    Ref<BrovaBGGiftProgressController> bgGiftProgress;
    Ref<BrovaQuestController> quests;
    Ref<RouletteController> roulette;
    Ref<ClientLevelSystemController> clientLevelSystemController;

protected:
    void DeclareControllers(ControllerList& list) override;
    void OnFirstFrame() override;
    void OnBackground(bool inBackground) override;
    void OnQuit() override;
};

}  // namespace Brova
