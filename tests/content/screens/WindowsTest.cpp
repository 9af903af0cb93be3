/*
 * Plays the windows as a player would: the tests open one, press buttons by caption, let frames or
 * seconds pass, and check what is on screen along with coins, level index and logged events. A
 * GameDriver starts the game for a test and holds its state. Most windows are reached by ending a
 * level with a chosen result, where 0 is a loss, or by asking Router() for them. Some tests also
 * call a window's handlers or read its fields, where a press could not time the case exactly.
 */
#include <gmock/gmock.h>

#include "content/screens/Shortcuts.h"
#include "engine/assets/Templates.h"
#include "engine/host/Screen.h"
#include "game/audio/BrovaSoundManager.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/LevelsConfig.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "game/windows/BrovaLoseLevelWindow.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "game/windows/BrovaNoInternetWindow.h"
#include "game/windows/BrovaSettingsWindow.h"
#include "game/windows/BrovaTimeIsUpWindow.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "game/windows/GetCoinsWindow.h"
#include "game/windows/WinActiveRV.h"
#include "sewing/level/SewingManager.h"
#include "sewing/tips/ISewingNeedle.h"
#include "toolkit/UI/stock/MessageWindow.h"
#include "toolkit/UI/stock/YesNoWindow.h"

namespace Testing {
namespace {

using namespace Brova;

TEST(MainMenu, StartsOnAFreshTouchBesideTheInterface) {
    GameDriver game;
    game.TapToPlay();
    const Vec2 emptySpot = Screen::size() * Vec2(0.02f, 0.5f);
    // The finger goes down here and stays down while the menu comes up, so the menu meets a touch
    // that it did not see begin. Starting on that would skip the menu at once after a restart.
    game.PressAt(emptySpot);
    Router().OnRestartPressed();
    game.Wait(1);
    EXPECT_TRUE(game.Shows<BrovaMainMenuWindow>()) << "the finger was down before the menu";

    game.Release();
    game.PressAt(emptySpot);
    EXPECT_TRUE(game.levels().isPlaying());
}

TEST(MainMenu, CatchesUpWithALevelThatComesLate) {
    GameDriver game;
    // With no level loaded, the menu opens without a difficulty to show. It has to fill in "Easy"
    // once ShowLocation brings the level, without being opened again.
    BrovaLevelsView::instance->CloseCurrentLevel();
    Router().ShowMainMenuWindow();
    game.Step();
    EXPECT_FALSE(game.Sees("Easy"));

    BrovaLevelsView::instance->ShowLocation();
    game.WaitForMenu();
    EXPECT_TRUE(game.Sees("Easy"));
    game.Press("Play");
    EXPECT_TRUE(game.levels().isPlaying());
}

TEST(Settings, LeaveTheWindowUnderThemInPlace) {
    GameDriver game;
    game.Press("Settings");
    game.Press("Sound");
    EXPECT_FALSE(BrovaSoundManager::on());
    game.Press("Privacy");
    game.Press("Got it");
    game.Press("Close");
    EXPECT_FALSE(game.Shows<BrovaSettingsWindow>());
    ASSERT_TRUE(game.Shows<BrovaMainMenuWindow>()) << "no press may have started the level";

    // The same check over the lose window: while the settings cover it, its button must not take a
    // press, and after they close it must work as before.
    EndLevelWith(game, 0);
    game.Press("Settings");
    EXPECT_FALSE(game.CanPress("Try again"));
    game.Press("Close");
    game.Press("Try again");
    game.WaitForMenu();
}

TEST(WinWindow, PaysTheMultiplierThatTheArrowStoppedOn) {
    GameDriver game;
    EndLevelWith(game, 3);
    auto& window = game.WaitFor<BrovaWinLevelWindow>();
    EXPECT_TRUE(game.Sees("Level 1 Completed!"));
    game.Await("the middle segment", [&] { return game.Sees("Claim X5"); });
    // 270 is the sum after the multiplier: the same number reaches the coins once the video is
    // watched, so nothing is multiplied a second time.
    EXPECT_TRUE(game.Sees("270"));
    EXPECT_FALSE(game.Sees("Replay"));

    game.Press("Claim");
    game.Wait(0.6f);
    game.Press("No thanks");  // Too late: the claim holds the latch.
    // Read well after the press, this shows that the arrow stopped for good at 5 and that the late
    // "No thanks" did not change the outcome.
    EXPECT_EQ(window._activeRv->Multiplier(), 5);
    game.WatchVideo();
    game.WaitForMenu();
    EXPECT_EQ(game.coins(), 270);

    // The bar starts on the multiplier that it ended on, but with another reward.
    EndLevelWith(game, 1);
    // The half-second limit carries the check. With a longer wait the arrow could sweep to X2 from
    // wherever it started, and a wrong start would pass unseen.
    game.Await(
        "the bar's start", [&] { return game.Sees("Claim X2"); }, 0.5f);
    EXPECT_TRUE(game.Sees("38"));
}

TEST(WinWindow, FinishesOnceForEachShowing) {
    GameDriver game;
    EndLevelWith(game, 3);
    game.Press("No thanks");
    auto& window = game.WaitFor<BrovaWinLevelWindow>();
    window.NextPressed();  // Ahead of the burst, whose end asks for the same.
    window.NextPressed();
    game.Wait(4);
    // Level indexes count from 0, while events and titles count from 1. Three requests to go on,
    // two here and one from the burst, must move the index from 0 to 1 and log a single "finish 1
    // 3".
    EXPECT_EQ(game.levelIndex(), 1);
    EXPECT_THAT(game.TakeEvents(), testing::ElementsAre("start 1", "finish 1 3"));
}

TEST(WinWindow, ReplayPaysNothingAndStaysOnTheLevel) {
    GameDriver game;
    EndLevelWith(game, 2);
    EXPECT_FALSE(game.Sees("No thanks"));
    game.Press("Replay");
    game.WaitForMenu();
    EXPECT_EQ(game.levelIndex(), 0);
    EXPECT_EQ(game.coins(), 0);
    // A replay logs no finish, so the level still counts as unfinished and its index stays 0.
    EXPECT_THAT(game.TakeEvents(), testing::ElementsAre("start 1"));
}

TEST(LoseWindow, StaysUsableAfterAnAbandonedVideo) {
    GameDriver game;
    EndLevelWith(game, 0);
    EXPECT_TRUE(game.Sees("Level 1 Failed"));
    // "Try again" is held back at first. The later press on it works because the button has
    // appeared by then.
    EXPECT_FALSE(game.Sees("Try again"));
    game.Press("Skip level");
    game.CloseAd();
    game.Press("Try again");
    game.WaitForMenu();
    EXPECT_EQ(game.levelIndex(), 0);
}

TEST(TimerWindows, InterruptionWithoutAConfigStillOffersItsWayOut) {
    GameDriver game;
    game.TapToPlay();
    // Without configs the window finds nothing to offer. That must cost one logged error and leave
    // "No thanks" usable, or the player would be stuck in the interruption.
    LevelsConfig::instance->configs.clear();
    Router().ShowBonusInterruptionWindow({});
    EXPECT_EQ(game.log.TakeErrors("No bonus level config"), 1);
    game.Press("No thanks");
    game.WaitForMenu();
}

TEST(TimerWindows, ExtraTimeIsSpeltOut) {
    GameDriver game;
    auto& window = *Window::Get<BrovaTimeIsUpWindow>();
    // Whole minutes are written as minutes, with the singular for 60 alone; other values stay in
    // seconds. So 90 gives "+90 seconds", while 660 / 60 gives "+11 minutes".
    const std::pair<int, const char*> cases[] = {
        {60, "+1 minute"}, {90, "+90 seconds"}, {120, "+2 minutes"}, {660, "+11 minutes"}};
    for (const auto& [seconds, text] : cases) {
        window.SetButtonText(seconds);
        EXPECT_EQ(window._buttonText->text(), text);
    }
}

TEST(GetCoins, PaysOnlyForAWholeVideo) {
    GameDriver game;
    game.TapToPlay();
    Router().ShowGetCoinsWindow();
    game.Press("Get coins");
    // A video closed early pays nothing and leaves the window open, which the second press on "Get
    // coins" relies on.
    game.CloseAd();
    game.Wait(3);
    EXPECT_EQ(game.coins(), 0);

    game.Press("Get coins");
    game.WatchVideo();
    game.Wait(3);
    EXPECT_EQ(game.coins(), 500);
    EXPECT_FALSE(game.Shows<GetCoinsWindow>());
}

TEST(NoInternet, HoldsTheTipUntilThereIsAConnection) {
    GameDriver game;
    game.TapToPlay();
    Router().ShowNoInternetWindow();
    auto& window = game.WaitFor<BrovaNoInternetWindow>();
    const ISewingNeedle& tip = SewingManager::instance->sewingNeedle();
    // The window and the needle change together: a failed report keeps the window up and the
    // needle locked, a good one closes the window and frees the needle within the same call, with
    // no frame in between.
    window.OnConnectionReport(false);
    EXPECT_TRUE(window.shown() && !tip.canDrag);
    window.OnConnectionReport(true);
    EXPECT_TRUE(!window.shown() && tip.canDrag);
}

TEST(StockWindows, OpenOverTheMenuAndGiveItBack) {
    GameDriver game;
    MessageWindow::Show("Hello");
    EXPECT_TRUE(game.Sees("Hello"));
    game.Press("OK");

    const auto answer =
        YesNoWindow::Show("Really?", Templates::Load("YesNoWindow")->Get<YesNoWindow>());
    game.Press("Yes");
    // The answer is read a frame after the press, once the window has had time to hand it over.
    game.Step();
    EXPECT_TRUE(answer.result());
    EXPECT_TRUE(game.CanPress("Play"));
}

}  // namespace
}  // namespace Testing
