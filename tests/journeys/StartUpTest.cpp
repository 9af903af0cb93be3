/*
 * Checks what the game makes of the state it is launched with: the controllers and their order,
 * saves of each data version, and values that make no sense. The save tests share one pattern:
 * they plant the data, relaunch, then read the level and the coins. They also require that no
 * SaveWorld.dat.bad appears, so that the numbers come from a save that was accepted.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "game/BrovaRoot.h"
#include "game/money/BrovaMoneyController.h"

#include "game/saves/SaveDriver.h"
#include "support/game/GameDriver.h"
#include "toolkit/ECSGame/components/LevelComponents.h"
#include "toolkit/ECSGame/components/MoneyComponents.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace Brova {
namespace {

using Testing::GameDriver;

// It decides the order of the entities in a new save, and of every step and notice.
TEST(StartUp, ControllersRunInTheirFixedOrder) {
    GameDriver game;
    std::vector<std::string> order;
    for (const Ref<Controller>& ref : GameRoot::instance->controllers()) {
        const Controller& controller = *ref;
        // Each entry joins the type's name with its updateEvery, as in "BrovaRateAppController
        // 30", so a changed rate fails just as a changed place, a missing controller or a new one
        // does.
        order.push_back(
            fmt::format("{} {}", ShortTypeName(typeid(controller)), controller.updateEvery()));
    }
    EXPECT_THAT(
        order,
        testing::ElementsAre(
            "BrovaTipsCountController 1", "ToysClosetController 1", "ClientLevelSystemController 1",
            "BrovaLevelsController 1", "BrovaQuestController 1", "BrovaRateAppController 30",
            "BrovaMoneySkinController 2", "BrovaProgressSkinController 2", "RouletteController 1",
            "LineSkinController 2", "HandSkinController 2", "BackgroundSkinController 2",
            "BrovaBGGiftProgressController 1", "DurableProcessSystem 1", "IdsController 1",
            "PlayerController 1", "BrovaMoneyController 1", "BrovaGameTime 1"));
}

class OldSave : public testing::TestWithParam<int> {};

// The numbers depend on the version, so one save cannot pass for another: version 3 must give 1003
// coins and level index 23.
TEST_P(OldSave, KeepsItsCoinsAndLevel) {
    const int version = GetParam();
    GameDriver game(Testing::Prizes::AsShipped);
    Files::WriteAtomically(Serialization::path(), SaveDriver::SaveOfVersion(version));
    // An ordinary relaunch carries the running game's state over, which would replace the file
    // just written. Killing the game leaves that file to be loaded.
    game.KillAndRelaunch();
    EXPECT_EQ(game.coins(), 1000 + version);
    EXPECT_EQ(game.levelIndex(), 20 + version);

    // What the controllers have added to it must load as well.
    game.Wait(1);
    game.Relaunch();
    EXPECT_EQ(game.coins(), 1000 + version);
    EXPECT_EQ(game.levelIndex(), 20 + version);
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder / "SaveWorld.dat.bad"));
}

// The end of Range is left out, so the + 1 brings in the current version as well.
INSTANTIATE_TEST_SUITE_P(EveryVersion, OldSave, testing::Range(1, dataVersion + 1));

TEST(StartUp, ValuesThatTheGameNeverWritesAreMendedOnLoad) {
    for (const double coins : {-std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(coins);
        GameDriver game;
        // Puts the bad values into the running game; the relaunch takes them through the save and
        // back.
        ECSUtils::SetComponentData(ECSUtils::GetSingleEntity<Locations::LocationsData>(),
                                   Locations::LocationsData{-5});
        ECSUtils::SetComponentData(ECSUtils::GetSingleEntity<PlayerMoney>(), PlayerMoney{coins});
        game.Relaunch();
        EXPECT_EQ(game.levelIndex(), 0);
        EXPECT_EQ(game.coins(), 0);
        EXPECT_TRUE(game.Sees("Level 1"));
        // An infinite or NaN balance would swallow the 5 and stay as it was, so this shows that
        // the mended one can be counted with again.
        BrovaRoot::instance->money->AddMoney(5, true);
        EXPECT_EQ(game.coins(), 5);
        EXPECT_FALSE(std::filesystem::exists(game.dataFolder / "SaveWorld.dat.bad"));
    }
}

}  // namespace
}  // namespace Brova
