// The road from level to level, by the pointer alone.

#include <gmock/gmock.h>

#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/money/BrovaMoneySoakEffect.h"
#include "game/windows/BrovaLoseLevelWindow.h"
#include "game/windows/BrovaSpecialLevelWindow.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "game/windows/WinActiveRV.h"
#include "support/game/GameDriver.h"
#include "support/game/SewingPlayer.h"

namespace Brova {
namespace {

using testing::ElementsAre;
using Testing::GameDriver;

// What four clean wins pay, 214 coins in all.
constexpr int firstFourRewards = 54 + 54 + 53 + 53;

// The index counts from 0 while the game's texts and events count from 1, so index 0 is "Level 1".
// It asks the live view, so a game must be running.
std::string RegularLevel(int index) {
    return BrovaLevelsView::instance->GetPrefabName(index);
}

// Leaves the game with the offer still open and the events taken, so a caller's next TakeEvents
// holds just what follows. The index is already 4 here, whether or not the bonus is accepted.
void PlayToTheFirstBonusOffer(GameDriver& game) {
    for (int index = 0; index < 4; ++index) {
        game.WaitForMenu();
        ASSERT_EQ(game.levelName(), RegularLevel(index));
        game.FinishLevel();
    }
    game.WaitFor<BrovaSpecialLevelWindow>();
    EXPECT_EQ(game.levelIndex(), 4);
    EXPECT_EQ(game.coins(), firstFourRewards);
    EXPECT_THAT(game.TakeEvents(), ElementsAre("start 1", "finish 1 3", "start 2", "finish 2 3",
                                               "start 3", "finish 3 3", "start 4",
                                               "Ad:FS:winLevel_fs_beforeShown", "finish 4 3"));
}

// The level needs enough parts that can tear, or Botch cannot bring about the loss. Ends with the
// lose window open.
void PlayToLoss(GameDriver& game) {
    game.TapToPlay();
    Testing::SewingPlayer player(game);
    ASSERT_TRUE(player.Botch()) << player.problem();
    game.WaitFor<BrovaLoseLevelWindow>();
}

TEST(LevelRoad, CleanWinPaysAndAdvances) {
    GameDriver game;
    EXPECT_TRUE(game.Sees("Level 1"));
    game.TapToPlay();
    game.SewInHintOrder();
    game.Press("No thanks");
    game.WaitForMenu();
    // The checks below must hold from the save, not from what was left in memory.
    game.Relaunch();
    EXPECT_EQ(game.levelIndex(), 1);
    EXPECT_EQ(game.coins(), 54);
    EXPECT_TRUE(game.Sees("Level 2"));
    EXPECT_TRUE(game.Sees("54"));
}

TEST(LevelRoad, ThroughLevelFiveWithTheBonusLevelTaken) {
    GameDriver game;
    PlayToTheFirstBonusOffer(game);
    game.Press("Play bonus");
    game.WatchVideo();
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), BrovaLevelsView::instance->GetSpecialLevelNames().at(0));

    game.FinishLevel();
    game.WaitForMenu();
    // The bonus level sits between two regular ones and does not move the index.
    EXPECT_EQ(game.levelIndex(), 4);
    EXPECT_EQ(game.levelName(), RegularLevel(4));
    // The bonus level pays five times 52, so 214 + 260 makes 474; the regular level after it adds
    // 52, for 526.
    EXPECT_EQ(game.coins(), firstFourRewards + 5 * 52);

    game.FinishLevel();
    game.WaitForMenu();
    EXPECT_EQ(game.levelIndex(), 5);
    EXPECT_EQ(game.coins(), firstFourRewards + 5 * 52 + 52);
    EXPECT_THAT(
        game.TakeEvents(),
        ElementsAre("Ad:RV:specialLevel_rv", "start 4B", "BonusLevel:Bonus_Harder_start",
                    "BonusLevel:Bonus_Harder_finished_beforeRv", "Ad:FS:winLevel_fs_beforeShown",
                    "finish 4B 3", "start 5", "Ad:FS:winLevel_fs_beforeShown", "finish 5 3"));
    game.Relaunch();
    // 0 is the first bonus level, taken at the first offer and remembered across a relaunch; the
    // test below expects -1 when it is declined.
    EXPECT_EQ(game.levels().GetBonusLevelIndex(0), 0);
}

TEST(LevelRoad, ThroughLevelFiveWithTheBonusLevelDeclinedAndInterstitialsUnpaced) {
    GameDriver game(R"({"AdFrequencyConfig":
        {"DelayBeforeFirstInterstitial": 0, "DelayBetweenInterstitials": 0}})");
    PlayToTheFirstBonusOffer(game);
    game.Press("No thanks");
    // With both delays at 0, declining the offer brings an interstitial that has to be closed
    // before the menu appears.
    game.CloseAd();
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), RegularLevel(4));

    game.FinishLevel();
    game.WaitForMenu();
    EXPECT_EQ(game.levelIndex(), 5);
    // 214 + 52 makes 266: declining pays nothing extra.
    EXPECT_EQ(game.coins(), firstFourRewards + 52);
    EXPECT_EQ(game.levels().GetBonusLevelIndex(0), -1);
    EXPECT_THAT(game.TakeEvents(), ElementsAre("Ad:FS:specialLevel_skip_fs", "start 5",
                                               "Ad:FS:winLevel_fs_beforeShown", "finish 5 3"));
}

TEST(LevelRoad, ALossIsRestartedOrSkipped) {
    // It takes three torn parts to lose, and the cactus has them.
    GameDriver game(R"({"BonusLevelConfig": {"Period": 1},
        "LevelsOrderConfig": {"IsEnabled": true, "Order": "bear,bear,bear,cactus,whale"}})");
    // Index 3 is the fourth name in the order, the cactus.
    game.JumpToLevel(3);
    PlayToLoss(game);
    game.Press("Try again");
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), RegularLevel(3));
    // A lost level logs its start but no finish.
    EXPECT_THAT(game.TakeEvents(), ElementsAre("start 4", "Ad:FS:loseLevel_restart_fs"));

    PlayToLoss(game);
    game.Press("Skip level");
    // Closing the video early earns no skip: the lose window stays and so does the index.
    game.CloseAd();
    EXPECT_TRUE(game.Shows<BrovaLoseLevelWindow>());
    EXPECT_EQ(game.levelIndex(), 3);

    game.Press("Skip level");
    game.WatchVideo();
    game.WaitForMenu();  // No bonus offer, though one is due after every win.
    EXPECT_EQ(game.levelIndex(), 4);
    EXPECT_EQ(game.levelName(), RegularLevel(4));
    // Neither the losses nor the skipped level pay.
    EXPECT_EQ(game.coins(), 0);
    // Two video events, as the one that was closed early is logged as well as the one watched to
    // the end.
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("start 4", "Ad:RV:loseLevel_skip_rv", "Ad:RV:loseLevel_skip_rv"));
}

TEST(LevelRoad, TheMultiplierPaysOnlyForAWholeVideo) {
    GameDriver game;
    game.PlayToWin();
    game.Wait(0.6f);
    game.Press("Claim");
    // Read from the window after the press, since the test does not fix the value in advance.
    const int multiplier = game.WaitFor<BrovaWinLevelWindow>()._activeRv->Multiplier();
    // With a multiplier of 1 the payment would look the same as a plain win.
    ASSERT_GT(multiplier, 1);
    game.WatchVideo();
    game.WaitForMenu();
    EXPECT_EQ(game.coins(), multiplier * 54);

    game.PlayToWin();
    game.Press("Claim");
    game.CloseAd();
    // Leaves time for a late payment to show itself, which would make the next check fail.
    game.Wait(5);
    EXPECT_EQ(game.coins(), multiplier * 54);
    EXPECT_FALSE(game.CanPress("Claim"));
    game.Press("No thanks");
    game.WaitForMenu();
    // The plain reward is still to be had after a broken-off video. With a multiplier of 5 the
    // total is 270 + 54, or 324.
    EXPECT_EQ(game.coins(), multiplier * 54 + 54);
    EXPECT_EQ(game.levelIndex(), 2);
    EXPECT_THAT(game.TakeEvents(), ElementsAre("start 1", "Ad:RV:winLevel_x5_rv", "finish 1 3",
                                               "start 2", "Ad:RV:winLevel_x5_rv", "finish 2 3"));
}

TEST(LevelRoad, AQuitInALevelOrInTheWinWindowComesBackToItsMenu) {
    GameDriver game;
    game.FinishLevel();
    // Relaunches and expects the menu of the second level with the given coins. It is used for
    // three moments of quitting, and the index stays at 1 in each.
    const auto expectSecondLevelWith = [&](int coins) {
        game.Relaunch();
        game.WaitForMenu();
        EXPECT_EQ(game.levels().state(), Level::State::inMenu);
        EXPECT_EQ(game.levelIndex(), 1);
        EXPECT_EQ(game.coins(), coins);
    };

    game.TapToPlay();
    Testing::SewingPlayer player(game);
    ASSERT_TRUE(player.SewInOrder(1)) << player.problem();
    // Just the first level's 54: a level left halfway pays nothing.
    expectSecondLevelWith(54);

    game.PlayToWin();
    // Quitting before the reward is chosen forfeits the win, so the level must be played again.
    expectSecondLevelWith(54);

    game.PlayToWin();
    game.Press("No thanks");
    // Stops while the coins are still flying in, with at least three arrived.
    game.Await("the first coins", [] { return BrovaMoneySoakEffect::instance->coinsReached >= 3; });
    // Proves that the quit comes in time; once the counter had reached 108, the next check would
    // show nothing.
    ASSERT_LT(game.coins(), 108);
    // The full 54 + 54 is there after the relaunch, although the counter had not finished, while
    // the level is still the second.
    expectSecondLevelWith(108);
    // Three starts of level 2 and no finish, since none of the three attempts got back to the menu
    // without a quit.
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("start 1", "finish 1 3", "start 2", "start 2", "start 2"));
}

}  // namespace
}  // namespace Brova
