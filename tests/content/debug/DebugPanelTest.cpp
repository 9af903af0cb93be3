/*
 * Drives the whole game through its debug panel and checks both what a control changes and what it
 * must leave alone. Each test builds a DebugDriver, which switches the app to Develop, opens the
 * panel by corner taps and presses controls by their text or name. Results are read from the
 * game's singletons, the global time and render settings, the captured log and the clipboard.
 * Settings that are stored rather than applied at once are checked after Relaunch. The app mode is
 * global, so a test that needs another mode sets it after the driver is built.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "DebugDriver.h"
#include "debug/balance/ConfigExportImport.h"
#include "debug/panel/DebugPanelSettings.h"
#include "debug/performance/DisplayViews.h"
#include "debug/performance/PerformanceSwitches.h"
#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/host/Files.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/LevelsConfig.h"
#include "game/money/BrovaMoneyConfig.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "support/Loopback.h"
#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/ECSGame/save/Serialization.h"
#include "toolkit/time/GameTime.h"

namespace Testing {

namespace {

using namespace Brova;
using testing::HasSubstr;
using testing::Not;

// Names as OpenTab takes them: it appends "TabButton" to each to find the button to press.
const std::string tabs[] = {"ECS",         "common",    "Config",       "Logs",
                            "Performance", "ChromaKey", "Bonus Levels", "HC"};

TEST(DebugPanel, QuickCornerTapsToggleItAndThePause) {
    DebugDriver game;
    // The taps have to follow each other quickly. One tap, a wait of 2.5 seconds and two more do
    // not add up to three, but one further tap right after those two completes a run.
    game.TapCorner(1);
    game.Wait(2.5f);
    game.TapCorner(2);
    EXPECT_FALSE(game.panel().shown());
    game.TapCorner(1);
    EXPECT_TRUE(game.panel().shown());
    EXPECT_TRUE(GameTime::paused());

    // Showing a panel that is already shown must not take a second pause, so a single press of the
    // back button has to release it.
    game.panel().setShown(true);
    game.Press("Back to the game");
    EXPECT_FALSE(GameTime::paused());

    // This key pauses the game without the panel. Opening and closing the panel afterwards has to
    // leave that pause standing.
    game.TapKey(Key::F);
    game.TapCorner();
    game.TapCorner();
    EXPECT_FALSE(game.panel().shown());
    EXPECT_TRUE(GameTime::paused()) << "The pause was not the panel's";
}

// Replaces the whole settings file, so keys that are not in the text are gone afterwards. The
// panel goes by the new text at the next corner taps, with no relaunch between.
void SetMachineSettings(std::string_view text) {
    Files::WriteAtomically(App::dataFolder() / "services.json", text);
}

TEST(DebugPanel, OutsideDevelopItOpensOnlyToThePin) {
    DebugDriver game;
    const auto enter = [&](std::string_view digits) {
        for (const char digit : digits) game.Press(fmt::format("Digit {}", digit));
    };
    // Has to come after the driver is built, because its constructor switches to Develop.
    App::setMode(AppMode::Test);
    game.TapCorner();
    EXPECT_FALSE(game.panel().shown()) << "No PIN is set";
    EXPECT_FALSE(GameTime::paused());

    SetMachineSettings(R"({"DEBUG_PANEL_PIN": 4071})");
    game.TapCorner();
    // The taps bring up the digits only; the tabs stay out of reach until the PIN is complete.
    EXPECT_FALSE(game.CanPress("LogsTabButton"));
    // Three digits leave the panel waiting. The fourth makes 9071, which is not 4071, so the panel
    // closes and the pause ends with it.
    enter("907");
    EXPECT_TRUE(game.panel().shown());
    enter("1");
    EXPECT_FALSE(game.panel().shown());
    EXPECT_FALSE(GameTime::paused());

    // A correct PIN is remembered: once it has been entered, the corner taps lead straight to the
    // tabs.
    game.TapCorner();
    enter("4071");
    game.Press("Back to the game");
    game.TapCorner();
    EXPECT_TRUE(game.CanPress("LogsTabButton"));
}

TEST(DebugPanel, APinThatCannotBeReadIsNeitherUsedNorShownInTheLog) {
    DebugDriver game;
    App::setMode(AppMode::Release);
    // Broken JSON, a string with a letter in it and a string with a leading zero. They share the
    // digits 9437, so one search finds a leak of any of them.
    for (const char* settings : {R"({"DEBUG_PANEL_PIN": 9437x})", R"({"DEBUG_PANEL_PIN": "9437x"})",
                                 R"({"DEBUG_PANEL_PIN": "09437"})"}) {
        SCOPED_TRACE(settings);
        // Messages pile up over the rounds of the loop, so only those logged after this point
        // count for the present case.
        const std::size_t before = game.log.messages().size();
        SetMachineSettings(settings);
        game.TapCorner();
        EXPECT_FALSE(game.panel().shown());
        auto logged = game.log.messages() | std::views::drop(before) |
                      std::views::filter([](const LogMessage& message) {
                          return message.level >= LogLevel::Warning;
                      });
        // The bad setting is reported once per opening, at Warning or above, and the report may
        // not repeat its digits.
        ASSERT_EQ(std::ranges::distance(logged), 1);
        EXPECT_THAT(logged.front().text, Not(HasSubstr("9437")));
    }
}

TEST(DebugPanel, SavedBalanceIsAppliedAtTheNextLaunchButNotInRelease) {
    DebugDriver game;
    game.OpenTab("Config");
    game.ScrollTo("useSmoothLine");
    game.Press("useSmoothLine");
    // The label "Value" names no particular row, so this makes sure that the first text field, the
    // one edited below, belongs to holesHighlightDelay.
    Node& row = *game.panel().node().FindAllInChildren<TextField>().front()->node().parent();
    ASSERT_EQ(row.name, "holesHighlightDelay");
    game.Press("Value");
    // A decimal comma is taken as a point, which gives 0.75. The "nan" typed next is refused and
    // leaves the 0.75 in place.
    game.Retype("0,75");
    game.Press("Value");
    game.Retype("nan");
    EXPECT_EQ(game.config().holesHighlightDelay, 0.75f);
    // Read after the press, so it holds the switched value and not the one the game started with.
    const bool smooth = game.config().useSmoothLine;
    game.Press("Save");

    game.Relaunch();
    EXPECT_EQ(game.config().holesHighlightDelay, 0.75f);
    EXPECT_EQ(game.config().useSmoothLine, smooth);
    // Saving writes more than the two edited values. A flag that was not touched and a reference
    // to an icon must come through the saving and loading too.
    EXPECT_TRUE(game.config().tightButton);
    EXPECT_TRUE(LevelsConfig::instance->GetLevelTypeConfig(LevelType::Bonus_Harder)->icon);

    // Nothing deletes the saved balance. A launch in Release leaves it unapplied, so both values
    // differ from the edited ones.
    App::setMode(AppMode::Release);
    game.Relaunch();
    EXPECT_NE(game.config().holesHighlightDelay, 0.75f);
    EXPECT_NE(game.config().useSmoothLine, smooth);
}

TEST(DebugPanel, ChangesCoinsLevelAndSpeedAndResetsTheGame) {
    DebugDriver game;
    const std::string firstLevel = game.levelName();
    const std::vector<LevelType> bonusOrder = game.levels().bonusTypeSequence;
    const int startCoins = game.coins();
    game.OpenTab("ECS");
    game.Press("Coins x10");
    game.Press("Coins x10");
    // From 5 coins two presses give 500. Zero times ten would stay zero, so an empty purse is
    // treated apart and ends at 10.
    EXPECT_EQ(game.coins(), startCoins > 0 ? startCoins * 100 : 10);

    // The buttons count levels from 1 and the view counts from 0, so "3." goes with the prefab
    // name at 2 and leads to level index 2.
    game.Use("3. " + LocationsView::instance->GetPrefabName(2));
    game.Press("x4");
    game.Press("Back to the game");
    game.WaitForMenu();
    EXPECT_EQ(game.levelIndex(), 2);
    EXPECT_NE(game.levelName(), firstLevel);
    EXPECT_EQ(Time::timeScale(), 4);

    game.OpenTab("ECS");
    // Without a save there is nothing to mail, and the button must say so in the log once instead
    // of failing.
    Serialization::DeleteSave();
    game.Press("Mail the save");
    EXPECT_EQ(game.log.Count("no save"), 1);
    game.Press("x1");
    game.Press("Reset the game");
    game.Press("Back to the game");
    game.WaitForMenu();
    EXPECT_EQ(game.coins(), startCoins);
    EXPECT_EQ(game.levelName(), firstLevel);
    EXPECT_EQ(game.levels().bonusTypeSequence, bonusOrder);
    // Equal numbers alone would not show that the game still works after a reset, so a level is
    // finished and the index has to move from 0 to 1.
    game.FinishLevel();
    EXPECT_EQ(game.levelIndex(), 1);
}

TEST(DebugPanel, CopiesAndMailsTheLogAndForgetsItOnceCleared) {
    DebugDriver game;
    game.OpenTab("Logs");
    game.Press("Clear");
    // The tags are part of the message: they must be displayed, found and copied as they stand,
    // not turned into formatting.
    Log::Info("a <b>stitch</b> in time");
    game.Step(2);
    game.Press("a <b>stitch</b> in time");
    game.Press("Copy the selected entry");
    // A single entry is copied with its level in front and a line break at the end. The copy of
    // everything opens with the number of entries, which is 1 because the log was cleared before
    // the message.
    EXPECT_EQ(Device::clipboard(), "Log:a <b>stitch</b> in time\n");
    game.Press("Copy all");
    EXPECT_THAT(Device::clipboard(), AllOf(testing::StartsWith("1 Logs"), HasSubstr("in time")));

    const LoopbackMailServer mail;
    // Has to come before the press, so that the mail goes to this server. The panel's own message
    // then tells when the sending is over and the body can be read.
    mail.Configure();
    game.Press("Mail all");
    EXPECT_TRUE(WaitOnNetwork(game, [&] { return game.Sees("email sent successfully"); }));
    EXPECT_THAT(mail.Received("body").value_or(""), HasSubstr("in time"));

    game.Press("Clear");
    EXPECT_FALSE(game.Sees("a <b>stitch</b> in time"));
}

TEST(DebugPanel, HidesObjectsButNeverItself) {
    DebugDriver game;
    const Ref<Node> doomed = Node::Create("Doomed");
    const Ref<Node> prop = Node::Create("Prop");
    game.OpenTab("ChromaKey");
    // The buttons in this tab carry the names of scene objects. This one must not be offered, or
    // the panel could switch itself off and nothing could be brought back.
    EXPECT_FALSE(game.CanPress("DebugTools"));
    game.Use("Prop");
    EXPECT_FALSE(prop->active());
    // An object that dies while the tab is open has to lose its entry within two steps, or a press
    // would reach for something that is gone.
    Destroy(*doomed);
    game.Step(2);
    EXPECT_FALSE(game.Sees("Doomed"));

    // Leaving the tab and returning must still list the prop although it is inactive, since a
    // second press is the way to show it again.
    game.OpenTab("Logs");
    game.OpenTab("ChromaKey");
    game.Use("Prop");
    EXPECT_TRUE(prop->active());

    game.Press("Interface");
    EXPECT_FALSE(game.Sees("Settings"));
}

TEST(DebugPanel, EnableAllRestoresOnlyWhatDisableAllStopped) {
    DebugDriver game;
    // Stopped before the panel acts, so that there is a script which enabling all of them must
    // leave stopped.
    BrovaMoneyConfig::instance->setEnabled(false);
    game.OpenTab("Performance");
    game.Use("Disable all scripts");
    EXPECT_FALSE(game.config().enabled());
    game.Press("Enable all scripts");
    EXPECT_TRUE(game.config().enabled());
    EXPECT_FALSE(BrovaMoneyConfig::instance->enabled());
    // The flags do not prove that the scripts run again, so the level is sewn through to the win
    // window.
    game.Press("Back to the game");
    game.SewInHintOrder();  // The taps in the corner have started the level.
    game.WaitFor<BrovaWinLevelWindow>();
}

TEST(DebugPanel, ResolutionAndAntialiasingChangeThePictureOnly) {
    DebugDriver game;
    game.OpenTab("HC");
    game.Press("Antialiasing");
    EXPECT_GE(RenderSettings::current().antialiasing, 2);
    game.OpenTab("Performance");
    game.Use("Resolution choice");
    game.Press("720 x 1280 @ 60Hz");
    // The chosen size becomes a fraction of the full one: 720 x 1280 at a scale of 2/3 fits a
    // screen of 1080 x 1920.
    EXPECT_FLOAT_EQ(RenderSettings::current().renderScale, 2.f / 3);
    // The choice goes into the render scale alone; no new size may be requested from the screen.
    EXPECT_FALSE(Screen::TakeRequestedResolution());
}

// Looks up a view by its type and returns it as the common base, so that different views fit one
// table of function pointers. The table holds the function and not its result, which lets the
// lookup wait until the tab is open.
template <class View>
const NumberSetterView* Shown() {
    return DebugDriver::panel().node().FindInChildren<View>();
}

TEST(DebugPanel, NumberSettersShowTheirValueAndTakeOnlyANumber) {
    DebugDriver game;
    const struct {
        std::string tab, what;
        const NumberSetterView* (*view)();
        int (*value)();
        std::string before, after;
    } setters[] = {
        {"common", "frame rate", Shown<TargetFrameRateView>, Time::targetFrameRate,
         "TgtFrameRate = 60", "TgtFrameRate = 45"},
        {"Performance", "sleep", Shown<DebugSleepsView>, DebugSleeps::sleepMS, "sleep = 0",
         "sleep = 1"},
    };
    for (const auto& setter : setters) {
        SCOPED_TRACE(setter.what);
        game.OpenTab(setter.tab);
        const NumberSetterView* view = setter.view();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->curr->text(), setter.before);
        // Cuts the number out of the expected label by skipping the equals sign and the space:
        // "TgtFrameRate = 45" gives "45".
        const std::string number = setter.after.substr(setter.after.find('=') + 2);
        // The word goes first, so that a refused entry is followed by a good one, which must still
        // be taken.
        for (const std::string& typed : {std::string("fast"), number}) {
            game.Use("New " + setter.what);
            game.Retype(typed);
            game.Use("Set " + setter.what);
        }
        EXPECT_EQ(view->curr->text(), setter.after);
        // The label could be right while the setting is not, so the setting is read as well.
        EXPECT_EQ(fmt::to_string(setter.value()), number);
    }
}

TEST(DebugPanel, StoredSwitchesHoldFromTheNextLaunch) {
    DebugDriver game;
    game.OpenTab("HC");
    game.Press("Ignore ads");
    game.Press("Show the win button");
    game.Relaunch();
    EXPECT_TRUE(game.config().ignoreAds);
    game.TapToPlay();
    // The panel is not opened after the relaunch, so the buttons pressed from here on are on the
    // game's own screen, where the stored switch has put the win button.
    game.Press("Pause time");
    EXPECT_TRUE(GameTime::paused());
    game.Press("Resume time");
    game.Press("Win now");
    game.WaitFor<BrovaWinLevelWindow>();
}

TEST(DebugPanel, TheGameIsPlayableAfterTheChooserIsSwitchedOrReset) {
    for (const char* last : {"Level chooser", "Reset the game"}) {
        SCOPED_TRACE(last);
        DebugDriver game;
        game.OpenTab("HC");
        game.Press("Level chooser");
        // The chooser's switch can be pressed a second time in the same tab, which turns it back.
        // The reset needs a change of tab first.
        if (!game.CanPress(last)) game.OpenTab("ECS");
        game.Press(last);
        game.Press("Back to the game");
        game.Wait(4);
        // Corner taps can start the level, so the menu is tapped away only if it is still there.
        if (game.Shows<BrovaMainMenuWindow>()) game.TapToPlay();
        game.SewInHintOrder();
        game.WaitFor<BrovaWinLevelWindow>();
    }
}

TEST(DebugPanel, EveryControlOfEveryTabCanBeUsed) {
    DebugDriver game(Prizes::AsShipped);
    for (const std::string& tab : tabs) {
        game.OpenTab(tab);
        const auto found =
            game.panel().tabsParent->FindAllInChildren<Selectable>(Inactive::Include);
        int used = 0;
        // Using one control may destroy or disable others. The list is therefore copied into
        // references first, and each is checked again just before its turn.
        for (const auto& control : std::vector<Ref<Selectable>>(found.begin(), found.end())) {
            if (!control || !control->isRunning() || !control->IsInteractable()) continue;
            const PointerEvent click;
            if (const auto field = control.As<TextField>()) {
                field->Focus();
                if (field->text().empty()) field->setText("1");
                field->EndEdit();
            } else if (const auto choice = control.As<Dropdown>()) {
                choice->setValue(1);
            } else {
                control->OnPointerClick(click);
                // A switch goes back, so that the game stays playable.
                if (control.As<Toggle>()) control->OnPointerClick(click);
            }
            ++used;
            game.Step();
            // A window opened by the control would cover the ones still to come.
            if (Scene::current().modal) game.Press("Close");
        }
        // Without a least number a tab whose controls were all skipped would pass unnoticed.
        EXPECT_GT(used, 2) << tab;
        // A control of this tab may have changed the mode, and outside Develop the next tab could
        // be held back by the PIN.
        App::setMode(AppMode::Develop);
    }
    // Using every control once includes one that asks for a template which does not exist, so
    // exactly one such error is expected.
    EXPECT_EQ(game.log.TakeErrors("no template named"), 1);
    game.Press("Back to the game");
    game.Wait(3);
}

}  // namespace

}  // namespace Testing
