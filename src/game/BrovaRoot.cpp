/*
 * Sets up the game's controllers and settles unpaid winnings before the game goes away.
 * DeclareControllers lists the controllers, with those that other code reaches through the root
 * held in fields. When the game goes to the background or quits, prizes still on their way are
 * paid first, and only then does the base class take its own step.
 */
#include "game/BrovaRoot.h"

#include "engine/scene/Scene.h"
#include "game/BrovaGameTime.h"
#include "game/chooser/ClientLevelSystemController.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/money/BrovaMoneyController.h"
#include "game/money/BrovaMoneySoakEffect.h"
#include "rewards/closet/ToysClosetController.h"
#include "rewards/gifts/GiftProgressControllers.h"
#include "rewards/quests/BrovaQuestController.h"
#include "rewards/roulette/RouletteController.h"
#include "rewards/roulette/RouletteRewards.h"
#include "rewards/skins/SkinControllers.h"
#include "rewards/skins/SkinFamilies.h"
#include "services/notifications/PushNotificationsManager.h"
#include "services/rating/BrovaRateAppController.h"
#include "sewing/hints/BrovaTipsCountController.h"
#include "toolkit/ECSGame/data/IdsController.h"
#include "toolkit/ECSGame/money/PlayerController.h"
#include "toolkit/ECSGame/time/DurableProcessSystem.h"

namespace Brova {
namespace {

// The wheel may stop only after the game has gone, and its prize belongs in the save.
void PayRunningSpins() {
    // Goes through every wheel that the scene search finds, since more than one may be present.
    for (RouletteRewards* wheel : Scene::current().FindAll<RouletteRewards>()) {
        wheel->PayRunningSpin();
    }
}

}  // namespace

// In the order in which they are updated.
void BrovaRoot::DeclareControllers(ControllerList& list) {
    list.Add(tipsCount);
    list.Add(toysCloset);
    list.Add(clientLevelSystemController);
    list.Add(levels);
    list.Add(quests);
    list.Add<BrovaRateAppController>();
    list.Add(moneySkin);
    list.Add(progressSkin);
    list.Add(roulette);
    list.Add(lineSkinController);
    list.Add(handSkinController);
    list.Add(backgroundSkinController);
    list.Add(bgGiftProgress);
    // Those added by type alone have no field in this class to reach them by.
    list.Add<DurableProcessSystem>();
    list.Add<IdsController>();
    list.Add<PlayerController>();
    list.Add(money);
    list.Add<BrovaGameTime>();
}

void BrovaRoot::OnFirstFrame() {
    PushNotifications::PushNotificationsManager::AddNotificationConfig(
        "after_game_time", [] { return true; }, [] { return ""; }, [] { return "We miss you! :("; },
        [] { return Calendar::localNow() + std::chrono::days(1); });
}

void BrovaRoot::OnBackground(bool inBackground) {
    // Only on the way out; on the return there is nothing to pay. It comes before the base class's
    // step, so that the prize is already counted there.
    if (inBackground) PayRunningSpins();
    GameRootOf::OnBackground(inBackground);
}

void BrovaRoot::OnQuit() {
    // Paid here as well, for a quit that no move to the background came before.
    PayRunningSpins();
    // Coins that are still in the air belong in the save.
    if (BrovaMoneySoakEffect::instance) BrovaMoneySoakEffect::instance->PayRest();
    GameRootOf::OnQuit();
}

}  // namespace Brova
