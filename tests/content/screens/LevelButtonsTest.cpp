/*
 * Presses the buttons of a running level and checks what each one costs and does. A test sets
 * prices and limits in the config, starts a level, sews a hole where there must be something to
 * undo or lose, and then compares steps, coins, hints and ads. Limits that hold for each level are
 * tried by using a button again on the same level or by moving on to the next.
 */
#include <gmock/gmock.h>

#include "content/screens/Shortcuts.h"
#include "game/BrovaRoot.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/money/BrovaMoneyController.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "game/windows/GetCoinsWindow.h"
#include "sewing/hints/BrovaTipsCountController.h"
#include "sewing/hints/SewingHelp.h"
#include "sewing/level/SewingManager.h"
#include "sewing/level/SewingStepManager.h"
#include "support/game/SewingPlayer.h"

namespace Testing {
namespace {

using namespace Brova;

// Each test has a fresh game, so coins and counters start anew and changes to the config do not
// reach the next test.
class LevelButtons : public testing::Test {
protected:
    /// The buttons appear from index 1 on, and the timed offers and interstitials from 3.
    void Start(int index) {
        game.JumpToLevel(index);
        game.TapToPlay();
    }

    void SewOneHole() {
        SewingPlayer player(game);
        ASSERT_TRUE(player.SewInOrder(1)) << player.problem();
        // Lets go of the needle, so that the next press on a button is a touch of its own.
        player.Lift();
    }

    static void Give(int coins) { BrovaRoot::instance->money->AddMoney(coins, true); }
    static int steps() { return SewingStepManager::instance->Steps(); }
    static BrovaTipsCountController& tips() { return BrovaWindows::TipsController(); }

    // With both delays at zero no interstitial is held back by time, and only the count of undos
    // decides when one comes.
    GameDriver game{R"({"AdFrequencyConfig": {"DelayBeforeFirstInterstitial": 0,
                                              "DelayBetweenInterstitials": 0}})"};
};

TEST_F(LevelButtons, EveryThirdUndoFollowsAnInterstitial) {
    // Index 3 is the first with interstitials.
    Start(3);
    // Nothing has been sewn yet, so there is nothing to undo.
    EXPECT_FALSE(game.CanPress("Undo"));
    for (const bool ad : {false, false, true, false, false, true}) {
        SewOneHole();
        game.Press("Undo");
        ASSERT_EQ(game.showsAd(), ad);
        if (ad) game.CloseAd();
        // On the turns with an ad the undo is done only once the ad is closed, so the steps are
        // read after that.
        EXPECT_EQ(steps(), 0);
    }
}

TEST_F(LevelButtons, CountedUndosGiveWayToCoinsAndAVideo) {
    // One free undo for the level, after which an undo costs 50 coins. With 49 the second press
    // changes nothing and the step stays, and one more coin pays for it and leaves 0.
    game.config().undoType = UndoType::UNDO_3UndoPerLevel;
    game.config().undoPerLevelCount = 1;
    Give(49);
    Start(1);
    SewOneHole();
    game.Press("Undo");
    SewOneHole();
    game.Press("Undo");
    EXPECT_EQ(steps(), 1) << "a coin short";

    Give(1);
    game.Press("Undo");
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(game.coins(), 0);
    EXPECT_TRUE(game.Sees("-50"));

    SewOneHole();
    // With no coins left the same action is offered for a video.
    game.Press("Undo for video");
    game.WatchVideo();
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(game.Sees("5"));
}

TEST_F(LevelButtons, APricedRestartIsFreeOnceForEachLevel) {
    game.config().restartPrice = 30;
    Give(40);
    game.JumpToLevel(1);
    // The first restart is free and leaves 40 coins, the second takes 30 and leaves 10. The level
    // stays the same throughout, since a restart only leads back to its menu.
    for (const int coinsLeft : {40, 10}) {
        game.TapToPlay();
        SewOneHole();
        game.Press("Restart");
        game.WaitForMenu();
        EXPECT_EQ(game.coins(), coinsLeft);
    }

    game.TapToPlay();
    SewOneHole();
    // 10 coins do not cover the price of 30, so the level goes on with its sewn hole, and the
    // button now leads to the window for coins.
    game.Press("Restart");
    EXPECT_EQ(steps(), 1);
    game.Press("More coins");
    EXPECT_TRUE(game.Shows<GetCoinsWindow>());
}

TEST_F(LevelButtons, ACountedHintIsSpentOnceForEachLevel) {
    game.config().popupHints = false;
    Start(1);
    game.Press("Hint");
    game.Step(2);
    EXPECT_TRUE(SewingHelp::instance->visible);
    // Showing the hint again on the same level is free: of the three hints at the start only one
    // is spent.
    game.Press("Hint again");
    EXPECT_EQ(tips().TipsCount(), 2);

    // On a new level the hint has to be paid for again, and with none left it does not appear.
    tips().SetTipsCount(0);
    Start(2);
    game.Press("Hint");
    EXPECT_FALSE(SewingHelp::instance->visible);
}

TEST_F(LevelButtons, APricedHintCostsCoinsOrAVideo) {
    game.config().popupHints = false;
    game.config().hintPrice = 20;
    Give(25);
    Start(1);
    // As long as the coins suffice, the video is not offered.
    EXPECT_FALSE(game.Sees("Hint for video"));
    game.Press("Hint");
    EXPECT_EQ(game.coins(), 5);

    // The 5 coins left are below the price of 20, so the hint costs a video and the coins stay.
    Start(2);
    game.Press("Hint for video");
    game.WatchVideo();
    game.Step(2);
    EXPECT_TRUE(SewingHelp::instance->visible);
    EXPECT_EQ(game.coins(), 5);
}

TEST_F(LevelButtons, TheHintOfferLeavesComesBackAndStaysOnceUsed) {
    Start(3);
    // The waits add up: the offer is up at 10.5 seconds, gone at 16 and back by 30.
    game.Wait(10.5f);
    EXPECT_TRUE(game.Sees("Hint offer"));
    game.Wait(5.5f);
    EXPECT_FALSE(game.Sees("Hint offer"));

    game.Wait(14);
    game.Press("Hint offer");
    game.WatchVideo();
    game.Step(2);
    EXPECT_TRUE(SewingHelp::instance->visible);
    // Once used, the button outlasts this wait as a free repeat. The hint came from the video, so
    // the stored three are untouched.
    game.Wait(8);
    EXPECT_EQ(tips().TipsCount(), 3);
    game.Press("Hint again");
    EXPECT_FALSE(game.showsAd());
}

TEST_F(LevelButtons, TheSkipWinsOrHintsAsConfigured) {
    game.config().showSkipLevelAfterSeconds = 1;
    Start(3);
    game.Press("Skip");
    game.WatchVideo();
    // By default the skip wins the level outright.
    EXPECT_TRUE(SewingManager::instance->isFinished);

    // The same button now gives a hint, and the level goes on.
    game.config().useHintOnSkip = true;
    Start(4);
    game.Press("Skip");
    game.WatchVideo();
    game.Step(2);
    EXPECT_FALSE(SewingManager::instance->isFinished);
    EXPECT_TRUE(SewingHelp::instance->visible);

    // A star chain has no hint, and as a bonus level it asks for no video.
    game.JumpToLevel(5);
    // Leaves the star chain as the only choice for the next bonus level.
    game.levels().SetBonusSequence({LevelType::Bonus_StarChain});
    // Clears the mark left by the hint on the level before, so that it does not bear on this one.
    tips().TipUsedOnThisLevel = false;
    Router().GoToNextLevel(true);
    game.TapToPlay();
    game.Press("Skip");
    // The level is won although the config still asks for a hint, and no video was watched in
    // between.
    EXPECT_TRUE(SewingManager::instance->isFinished);
}

}  // namespace
}  // namespace Testing
