/*
 * Plays through the windows around a level and checks what they lead to, along with the stars, the
 * help offers and the hint count. The tests press buttons and watch videos as a player would, then
 * read the events, the level index and the singletons. Delays and limits are set in the game's
 * config before the step that depends on them.
 */
#include <gmock/gmock.h>

#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/GameManager.h"
#include "game/windows/BrovaLoseLevelWindow.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "game/windows/BrovaWindows.h"
#include "sewing/hints/BrovaTipsCountController.h"
#include "sewing/hints/SewingHelp.h"
#include "support/game/GameDriver.h"

namespace Brova {
namespace {

using testing::ElementsAre;
using Testing::GameDriver;

TEST(Router, OneCloseActsOnceHoweverOftenTheWindowWasShown) {
    GameDriver game;
    // If each showing of the menu added one more listener, the single tap below would start the
    // level several times and log it as often.
    for (int i = 0; i < 3; ++i) {
        Windows::CloseAll();
        BrovaWindows::instance->ShowMainMenuWindow();
    }
    game.TapToPlay();
    EXPECT_THAT(game.TakeEvents(), ElementsAre("start 1"));
}

TEST(Router, SkippingALostBonusLevelShowsTheRegularLevelOfTheSameIndex) {
    GameDriver game;
    game.JumpToLevel(1);
    BrovaWindows::instance->GoToNextLevel(/*isBonus=*/true);
    game.TapToPlay();
    GameManager::instance->DoLoseOrWin(/*forceWin=*/true);  // It has no stars.
    game.Press("Skip level");
    game.WatchVideo();
    game.WaitForMenu();
    // A bonus level does not count in the index, so skipping one leads to the regular level that
    // was due anyway and not to the one after it.
    EXPECT_EQ(game.levelIndex(), 1);
    EXPECT_EQ(game.levels().currLevelType, LevelType::Regular);
}

TEST(GameManager, TornPartsCostStarsDownToTheConfiguredLeast) {
    GameDriver game;
    // Each torn part costs one of three stars, so 2 leave 1. Ten would go below zero: the result
    // stops at 0, or at 1 where the config rules out an empty result.
    for (const auto& [torn, canLose, stars] :
         {std::tuple{0, true, 3}, {2, true, 1}, {10, true, 0}, {10, false, 1}}) {
        game.config().canGet0Stars = canLose;
        GameManager::instance->SetStarsByTornParts(torn);
        EXPECT_EQ(GameManager::instance->starsCount, stars) << torn << " " << canLose;
    }
}

TEST(GameManager, OffersHelpOnlyFromTheAdLevelsOnAndUntilAHintIsTaken) {
    GameDriver game;
    // Both delays are shorter than the waits of 3 seconds below, so a button that is missing after
    // a wait is withheld and not just late.
    game.config().showSkipLevelAfterSeconds = 2;
    game.config().popupHintStartDelay = 1;
    game.TapToPlay();
    game.Wait(3);
    for (const char* button : {"Skip", "Hint offer", "Undo", "Restart"}) {
        EXPECT_FALSE(game.Sees(button)) << button;
    }

    game.JumpToLevel(3);
    game.TapToPlay();
    // The offer is not there from the start; it needs the 2 seconds set above.
    EXPECT_FALSE(game.Sees("Skip"));
    game.Wait(3);
    EXPECT_TRUE(game.CanPress("Skip"));

    game.Press("Hint offer");
    game.WatchVideo();
    // Long enough for the skip offer to come back if the hint had not ended it.
    game.Wait(3);
    EXPECT_FALSE(BrovaWindows::instance->MainMenuShown());
    EXPECT_TRUE(game.levels().isPlaying());
    EXPECT_TRUE(SewingHelp::instance->visible);
    EXPECT_FALSE(game.Sees("Skip"));

    game.SewInHintOrder();
    game.Press("No thanks");
    game.Press("Play bonus");
    game.WatchVideo();
    game.WaitForMenu();
    // The mark of a used hint belongs to one level. If it outlived the change of level, the next
    // one would offer no help.
    EXPECT_FALSE(BrovaRoot::instance->tipsCount->TipUsedOnThisLevel);
}

TEST(HintCounter, CountsFreeHintsWithinItsLimitsAndIsSaved) {
    GameDriver game;
    BrovaTipsCountController& tips = *BrovaRoot::instance->tipsCount;
    std::vector<int> changes;
    tips.AmountChanged.Subscribe(tips, [&](int change) { changes.push_back(change); });
    EXPECT_TRUE(tips.UseTip());
    EXPECT_EQ(tips.TipsCount(), 2);

    // Only 2 are left, so the count stops at 0, while the listener is told the -5 that was asked
    // for.
    tips.AddTips(-5);
    // Cleared by hand to show that a refused hint does not set it.
    tips.TipUsedOnThisLevel = false;
    EXPECT_FALSE(tips.UseTip());
    EXPECT_FALSE(tips.TipUsedOnThisLevel);
    // Neither a forced hint nor one that has a price draws on the free count, so both succeed at 0
    // and report no change.
    EXPECT_TRUE(tips.UseTip(/*force=*/true));
    game.config().hintPrice = 10;
    EXPECT_TRUE(tips.UseTip());
    EXPECT_EQ(tips.TipsCount(), 0);
    EXPECT_THAT(changes, ElementsAre(-1, -5));

    tips.AddTips(1);
    // Added to the 1 already there, this would overflow an int. The count stops at its upper
    // limit, and that is what the save brings back.
    tips.AddTips(std::numeric_limits<int>::max());
    game.Relaunch();
    EXPECT_EQ(BrovaRoot::instance->tipsCount->TipsCount(), 9'999'999);
}

}  // namespace
}  // namespace Brova
