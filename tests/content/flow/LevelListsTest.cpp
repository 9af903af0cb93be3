/*
 * Checks which level comes next and what happens when it cannot be loaded: the turns of the bonus
 * types, the orders given by remote settings, and competing requests to the level view. Tests
 * replace the view's lists through SetList and then move on through the levels controller or the
 * windows. Loading takes some steps, so they wait before they look at the result.
 */
#include <gmock/gmock.h>

#include "content/Launch.h"
#include "content/levels/LevelCatalog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/loading/Loader.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "game/windows/BrovaWindows.h"
#include "support/game/GameDriver.h"

namespace Brova {
namespace {

using testing::ElementsAre;
using Testing::GameDriver;
using enum LevelType;

BrovaLevelsView& View() {
    return *BrovaLevelsView::instance;
}

// Replaces the list of one type, with names and references in the same order. A name with no level
// behind it is accepted here and fails only when that level is loaded, which the loading tests
// rely on.
void SetList(LevelType type, const std::vector<std::string>& names) {
    std::vector<TemplateReference> references;
    for (const std::string& name : names) references.push_back(Content::LevelReference(name));
    View().SetSequence({type, references, false, names});
}

TEST(BonusLevels, TypesTakeTurnsAndEachLevelIsOfferedOnce) {
    GameDriver game;
    BrovaLevelsController& levels = game.levels();
    const std::vector order{Bonus_Harder, Bonus_StarChain, Bonus_FakeHoles, Bonus_SewChain};
    ASSERT_EQ(levels.bonusTypeSequence, order);
    for (const LevelType type : order) SetList(type, {"bear", "whale"});
    levels.SetBonusSequence(order);

    // Four types with two levels each make eight offers. Number 5, for example, gives type 5 % 4 =
    // 1, Bonus_StarChain, and level 5 / 4 = 1, its second. After number 7 nothing is left to show,
    // although index 4 would be due.
    for (int number = 0; number < 8; ++number) {
        EXPECT_TRUE(levels.IsBonusLevelToShow(4));
        EXPECT_EQ(levels.GetBonusLevelPrefabIndex(1), (LevelSlot{order[number % 4], number / 4}));
        levels.IncrementBonusLevelIndex();
    }
    EXPECT_FALSE(levels.IsBonusLevelToShow(4));

    // With all eight used up, argument 1 wraps round to the first offer. Argument 0 gives the type
    // that was just made the priority.
    levels.currLevelType = Bonus_FakeHoles;
    levels.TrySetBonusPriority();
    EXPECT_EQ(levels.GetBonusLevelPrefabIndex(0), (LevelSlot{Bonus_FakeHoles, 1}));
    EXPECT_EQ(levels.GetBonusLevelPrefabIndex(1), (LevelSlot{Bonus_Harder, 0}));
}

TEST(BonusLevels, AreDueAtMultiplesOfThePeriod) {
    GameDriver game;
    // The sign of the period does not matter, so -3 makes index 6 due. A period of 0 must not lead
    // to a division: index 0 is due then and index 4 is not.
    for (const auto& [period, index, due] :
         {std::tuple{4, 8, true}, {4, 6, false}, {-3, 6, true}, {0, 0, true}, {0, 4, false}}) {
        game.config().showSpecialPeriod = period;
        EXPECT_EQ(game.levels().IsBonusLevelToShow(index), due) << period << " " << index;
    }
    // The period is still 0, for which index 0 was due a moment ago; being in a bonus level is
    // what rules it out.
    game.levels().isBonusLevel = true;
    EXPECT_FALSE(game.levels().IsBonusLevelToShow(0));
}

TEST(RemoteOrders, NameBonusTypesInAnyCaseAndLevelsExactly) {
    GameDriver game(R"({
        "BonusLevelConfig": {"LevelsOrder": ["FakeHoles", "harder", "SEWCHAIN", "DifferentThreads"]},
        "LevelsOrderConfig": {"IsEnabled": true, "Order": "whale, heart,,Bunny,bear,whale"}})");
    // The unknown type is left out and logged in lower case, while the others keep the order
    // given.
    EXPECT_THAT(game.levels().bonusTypeSequence,
                ElementsAre(Bonus_FakeHoles, Bonus_Harder, Bonus_SewChain));
    EXPECT_EQ(game.log.Count("---Bonus type differentthreads is not valid"), 1);
    // Names are compared as they stand, so " heart" with its space, the empty entry and "Bunny"
    // with its capital drop out. A level may be listed twice.
    EXPECT_THAT(View().GetRegularLevelNames(), ElementsAre("whale", "bear", "whale"));
    EXPECT_EQ(game.levelName(), "whale");
}

TEST(RemoteOrders, EmptyOnesOfferNothingAndLeaveTheBuiltInOrder) {
    for (const std::string order : {"null", R"("nobody,")"}) {
        // The order is inserted as raw JSON, which is why the string case brings its own quotes
        // and null has none.
        GameDriver game(R"({"BonusLevelConfig": {"LevelsOrder": []},
            "LevelsOrderConfig": {"IsEnabled": true, "Order": )" +
                        order + "}}");
        // An order without a single known name counts as no order for regular levels. An empty
        // bonus list is taken at its word, so no bonus level is offered.
        EXPECT_EQ(View().GetRegularLevelNames(), Content::LevelNames(Regular));
        EXPECT_FALSE(game.levels().IsBonusLevelToShow(4));
        EXPECT_EQ(game.levels().GetBonusLevelPrefabIndex(1), LevelSlot());
    }
}

TEST(LevelLoading, ALevelThatCannotBeLoadedGivesWayToTheNext) {
    GameDriver game;
    SetList(Regular, {"whale", "bear", "lost"});
    // Index 2 is the level that cannot be loaded. The one after the last is the first, so the game
    // lands on "whale".
    game.JumpToLevel(2);
    EXPECT_EQ(game.levelName(), "whale");
    // A restart must use the level that took its place. Trying the missing one again would log a
    // second error.
    BrovaWindows::instance->OnRestartPressed();
    EXPECT_FALSE(View().isShowPending());
    EXPECT_EQ(game.log.TakeErrors("levels/lost"), 1);

    // The only bonus level is missing, so there is no next one of its type and the game has to
    // return to the regular level.
    SetList(Bonus_Harder, {"mislaid"});
    BrovaWindows::instance->GoToNextLevel(/*isBonus=*/true);
    game.WaitForMenu();
    EXPECT_FALSE(game.levels().isBonusLevel);
    EXPECT_EQ(game.levelName(), "whale");
    EXPECT_EQ(game.log.TakeErrors("levels/mislaid"), 1);
}

TEST(LevelLoading, TheLoadingScreenGoesEvenWhenNoLevelLoads) {
    for (const std::vector<std::string>& names : {std::vector<std::string>{"lost"}, {}}) {
        Testing::SceneDriver driver;
        Content::Launch();
        Object test;
        // The view comes with the scene, so its list is replaced as soon as the scene has loaded
        // and before the wait in which the first level would appear.
        SceneLoader::onSceneLoaded().Subscribe(
            test, [&](const std::string&) { SetList(Regular, names); });
        driver.Wait(2);
        EXPECT_FALSE(Scene::current().Find<Loader>());
        // There is no level to start, so pressing this must leave the main menu up instead of an
        // empty game.
        driver.Press("Play");
        driver.Step(5);
        EXPECT_TRUE(BrovaWindows::instance->MainMenuShown());
        EXPECT_EQ(driver.log.TakeErrors(names.empty() ? "no regular levels" : "levels/lost"), 1);
    }
}

TEST(LevelLoading, TheLatestRequestWinsAndAStartWaitsForIt) {
    GameDriver game;
    View().ShowLocation(Regular, 2);
    EXPECT_TRUE(View().ShowLocation(Regular, 0));  // Loaded already, so it overtakes the other.
    // The overtaken request for index 2 has time to finish in these steps, and its level must not
    // replace the one shown.
    game.Step(5);
    EXPECT_EQ(game.levelName(), View().GetPrefabName(0));

    game.levels().DebugChangeLocation(1);
    // The requested level is still loading, so the start is held back and takes effect by itself
    // once the level is there.
    BrovaWindows::instance->StartLevel();
    EXPECT_FALSE(game.levels().isPlaying());
    game.Step(5);
    EXPECT_TRUE(game.levels().isPlaying());
    EXPECT_EQ(game.levelName(), View().GetPrefabName(1));
    // Levels that were replaced or overtaken may not stay behind under the view.
    EXPECT_EQ(View().node().children().size(), 1u);
}

}  // namespace
}  // namespace Brova
