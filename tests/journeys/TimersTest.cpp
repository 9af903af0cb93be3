// No shipped setting reaches either countdown, so these switch them on in the running game.

#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/LevelTimerView.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "game/windows/BrovaSpecialLevelWindow.h"
#include "game/windows/BrovaTimeIsUpWindow.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "support/game/GameDriver.h"

namespace Brova {
namespace {

using testing::ElementsAre;
using Testing::GameDriver;

// Both the length given to the countdown and the measure for the waits around it.
constexpr int seconds = 5;

bool ClockIsShown() {
    return LevelTimerView::instance->node().activeInScene();
}

// Starts from a menu with the right countdown already switched on, and looks half a second before
// and half a second after the end: at 4.5 s the clock runs and no window is up, at 5.5 s the
// window has come and the clock is gone. A failed ASSERT leaves only this helper, and the calling
// test goes on.
template <class TimeUpWindow>
void LetTimeRunOut(GameDriver& game) {
    game.config().debugTimerSeconds = seconds;
    game.TapToPlay();
    game.Wait(seconds - 0.5f);
    ASSERT_TRUE(ClockIsShown());
    ASSERT_FALSE(game.Shows<TimeUpWindow>());
    game.Wait(1);
    ASSERT_TRUE(game.Shows<TimeUpWindow>());
    EXPECT_FALSE(ClockIsShown());
}

// Needs a config whose bonus period is 1, so that the first win already offers a bonus level. The
// countdown is switched on before that level begins. The events so far are dropped, so the
// callers' exact lists start with "start 1B".
void EnterTimedBonusLevel(GameDriver& game) {
    game.FinishLevel();
    game.WaitFor<BrovaSpecialLevelWindow>();
    game.config().varnekBonusSystem = true;
    game.Press("Play bonus");
    game.WatchVideo();
    game.TakeEvents();
}

TEST(Timers, NoShippedSettingStartsEither) {
    GameDriver game(Testing::Prizes::AsShipped);
    game.JumpToLevel(2);
    game.TapToPlay();
    game.Wait(1);
    EXPECT_FALSE(ClockIsShown());
    EXPECT_FALSE(game.config().useLevelTimer || game.config().varnekBonusSystem);
}

TEST(LevelTimer, RunningOutRestartsTheLevelUnlessAVideoLiftsIt) {
    // Two named levels in a fixed order, so index 1 is the second of them.
    GameDriver game(R"({"LevelsOrderConfig": {"IsEnabled": true, "Order": "bear,cactus"}})");
    game.config().useLevelTimer = true;
    game.JumpToLevel(1);

    LetTimeRunOut<BrovaTimeIsUpWindow>(game);
    game.Press("No thanks");
    game.WaitForMenu();
    // Refusing costs the attempt but not the place: the same level is waiting again.
    EXPECT_EQ(game.levelIndex(), 1);

    LetTimeRunOut<BrovaTimeIsUpWindow>(game);
    game.Press("Continue");
    game.WatchVideo();
    // Twice the whole limit passes without another window, so the video lifts the limit and does
    // not merely grant another five seconds.
    game.Wait(2 * seconds);
    EXPECT_FALSE(game.Shows<BrovaTimeIsUpWindow>());

    game.SewInHintOrder();
    game.WaitFor<BrovaWinLevelWindow>();
    // Exactly one, though time ran out twice: the refused offer must not count as a video.
    EXPECT_THAT(game.TakeEvents(), testing::Contains("Ad:RV:timer_extend_rv").Times(1));
}

// Feeds the view by hand, without a running countdown. Seconds are cut off and not rounded, so
// 59.7 shows as 59, and the separator is lit while the fraction is above one half: 59.7 lights it,
// 59.3 and 60.0 do not.
TEST(LevelTimer, ShowsMinutesSecondsAndABlinkingSeparator) {
    GameDriver game;
    LevelTimerView& view = *LevelTimerView::instance;
    LevelTimerView::Show(true);
    for (const auto& [left, minutes, rest, dots] : {std::tuple{60.f, "01", "00", false},
                                                    {59.7f, "00", "59", true},
                                                    {59.3f, "00", "59", false}}) {
        view.OnUpdate(left / 60, left, 60);
        EXPECT_EQ(view.minutesText->text(), minutes) << left;
        EXPECT_EQ(view.secondsText->text(), rest) << left;
        EXPECT_EQ(view.dots->node().active(), dots) << left;
    }
}

TEST(BonusTimer, RunningOutLeavesTheBonusLevel) {
    GameDriver game(R"({"BonusLevelConfig": {"Period": 1}})");
    EnterTimedBonusLevel(game);
    LetTimeRunOut<BrovaBonusInterruptionWindow>(game);
    game.Press("No thanks");
    game.WaitForMenu();
    EXPECT_FALSE(game.levels().isBonusLevel);
    EXPECT_EQ(game.levels().currLevelType, LevelType::Regular);
    EXPECT_EQ(game.levelIndex(), 1);
    // The 54 coins come from the level won before. The interrupted bonus level adds neither coins
    // nor a step to the level index.
    EXPECT_EQ(game.coins(), 54);
    // ElementsAre takes the whole list in order, so a finish event or a video event here would
    // fail the test.
    EXPECT_THAT(game.TakeEvents(), ElementsAre("start 1B", "BonusLevel:Bonus_Harder_start"));
}

TEST(BonusTimer, AVideoLetsTheBonusLevelBeFinished) {
    GameDriver game(R"({"BonusLevelConfig": {"Period": 1}})");
    EnterTimedBonusLevel(game);
    LetTimeRunOut<BrovaBonusInterruptionWindow>(game);
    // Restart is hidden as long as the offer is up and returns when the level goes on.
    EXPECT_FALSE(game.Sees("Restart"));
    game.Press("Continue");
    game.WatchVideo();
    EXPECT_TRUE(game.Sees("Restart"));

    game.SewInHintOrder();
    game.Press("No thanks");
    game.WaitForMenu();
    // The first level's 54 coins plus five times as many for the finished bonus level: 54 + 270 =
    // 324.
    EXPECT_EQ(game.coins(), 54 + 5 * 54);
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("start 1B", "BonusLevel:Bonus_Harder_start",
                            "Ad:RV:bonusLevel_continue_rv", "BonusLevel:Bonus_Harder_rvWatched",
                            "BonusLevel:Bonus_Harder_finished_afterRv", "finish 1B 3"));
}

}  // namespace
}  // namespace Brova
