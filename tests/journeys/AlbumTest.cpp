// Every window on three shapes of screen, where each text must fit its box and lie on the picture
// under it. With BROVA_ALBUM=DIR each view is also drawn through the real renderer into
// DIR/<shape>/, for people to look at, with every skin in a level besides.

#include <gmock/gmock.h>

#include "content/Launch.h"
#include "content/closet/ClosetDriver.h"
#include "content/prizes/PrizeDriver.h"
#include "content/screens/Shortcuts.h"
#include "engine/assets/Templates.h"
#include "engine/host/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "game/windows/BrovaClientLevelSystemWindow.h"
#include "game/windows/BrovaNoInternetWindow.h"
#include "game/windows/BrovaSpecialLevelWindow.h"
#include "game/windows/BrovaTimeIsUpWindow.h"
#include "rewards/reveal/NewSkinWindow.h"
#include "services/leaderboards/LeaderBoard.h"
#include "services/rating/BrovaRateAppWindow.h"
#include "services/share/ShareManager.h"
#include "support/Album.h"
#include "support/ScreenShape.h"
#include "support/game/SewingPlayer.h"
#include "support/game/SkinsDriver.h"
#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/UI/stock/MessageWindow.h"
#include "toolkit/UI/stock/YesNoWindow.h"

namespace Testing {
namespace {

using namespace Brova;

using Shape = ScreenShape;

// The width stays at 1080 and the height sets the ratio: 1920 / 1080 is 16 / 9, 2340 / 1080 is
// 19.5 / 9 and 2520 / 1080 is 21 / 9. The names also serve as folder names in the album.
const Shape shapes[] = {{"9x16", {1080, 1920}, 0, 0},
                        {"9x19.5", {1080, 2340}, 90, 40},
                        {"9x21", {1080, 2520}, 130, 60}};

// GoogleTest accepts just letters, digits and underscores in a parameter name, so "9x19.5" becomes
// "Ratio9x19_5".
std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, '.', '_');
    return "Ratio" + name;
}

// Makes two checks for each visible label: that its laid-out text fits its own box, and that it
// lies on the nearest enabled picture among its ancestors. The view's name is used in messages
// alone.
void ExpectWordsInPlace(const std::string& view) {
    for (const Label* label : Scene::current().FindAll<Label>()) {
        if (!label->node().activeInScene() || !label->enabled() || label->text().empty()) continue;
        const std::string what =
            fmt::format("{}: '{}' ({})", view, label->text(), label->node().path());
        const Vec2 needs = label->layout().size();
        const Vec2 room = label->textBox().size();
        // Some slack for rounding and line height: a box of 100 x 50 accepts a text of up to 101 x
        // 62, since 50 * 1.2 + 2 is 62.
        EXPECT_TRUE(needs.x <= room.x + 1 && needs.y <= room.y * 1.2f + 2)
            << what << " needs " << needs.x << " x " << needs.y;

        // The nearest picture under it, such as a button's face, a badge or a panel.
        for (const Node* under = label->node().parent(); under; under = under->parent()) {
            const Image* picture = under->Find<Image>();
            // A disabled picture is not drawn, so the search goes on to the next ancestor. A label
            // with no enabled picture above it passes unchecked.
            if (!picture || !picture->enabled()) continue;
            const Rect words = OnScreen(*label), ground = OnScreen(*picture);
            // The corners are drawn in by 2, so words may stick out that far on a side: words from
            // 10 to 110 need ground from 12 to 108.
            EXPECT_TRUE(ground.Contains(words.min() + Vec2(2)) &&
                        ground.Contains(words.max() - Vec2(2)))
                << what << " leaves " << under->path();
            // The nearest picture decides; a larger panel further up must not excuse words that
            // leave their button.
            break;
        }
    }
}

// Runs a test on the given driver once per shape. GoogleTest builds a new fixture for each test,
// so views in one test share a game and views in different tests do not.
template <class Driver>
class Album : public testing::TestWithParam<Shape> {
protected:
    // The game is declared further down but is already built when this body runs, so the shape is
    // applied to a running game.
    Album() { GetParam().ApplyTo(game); }

    /// Lets the view settle, checks its words and photographs it.
    void Look(const std::string& view, float settle = 1.5f) {
        // Waits first, because a window still sliding or growing would have its words measured in
        // the wrong place.
        game.Wait(settle);
        ExpectWordsInPlace(view);
        Photograph(game, fmt::format("{}/{}", GetParam().name, view));
    }

    Driver game;
};

using AlbumRoad = Album<PrizeDriver>;

// One long run through a single game. Each view starts from what the presses before it left open,
// so a step cannot be moved or dropped without looking at the ones after it.
TEST_P(AlbumRoad, EveryWindow) {
    game.config().showSkipLevelAfterSeconds = 0;
    Look("01-menu-first");
    game.JumpToLevel(4);
    Look("02-menu-fifth");
    game.Press("Settings");
    Look("03-settings");
    game.Press("Privacy");
    Look("04-privacy");
    game.Press("Got it");
    game.Press("Close");
    game.TapToPlay();
    Look("05-level");
    game.Press("Recolour");
    Look("06-colour-offer");
    game.Press("Close");

    // The level opened for views 05 and 06 is started over through the router, without a button.
    Router().OnRestartPressed();
    game.PlayToWin();
    Look("07-win", 2.5f);
    game.Press("Just take");
    Look("08-win-gift", 3);
    game.Press("Next");
    // The number is the stars to finish with: 2 gives the win of view 09, and 0 further down gives
    // the loss of view 10.
    EndLevelWith(game, 2);
    Look("09-win-two-stars", 2.5f);
    game.Press("Replay");
    EndLevelWith(game, 0);
    Look("10-lose");
    game.Press("Skip level");
    // Waits for the ad itself, so that view 11 cannot show the window that asked for it.
    game.Await("a video", [&] { return game.showsAd(); });
    Look("11-video-ad", 1);
    game.WatchVideo();

    game.WaitForMenu();
    // From here on windows are opened directly, as this run does not lead to them by itself. Each
    // is closed before the next opens, or labels of both would be checked together.
    Router().ShowGetCoinsWindow();
    Look("12-get-coins");
    game.Press("No thanks");
    Router().ShowNoInternetWindow();
    Look("13-no-internet");
    // Reports a connection in place of a button press, before the next window opens.
    Window::Get<BrovaNoInternetWindow>()->OnConnectionReport(true);
    Router().Show<BrovaRateAppWindow>();
    Look("14-rate");
    game.Press("Close");
    MessageWindow::Show("Your progress is saved.");
    Look("15-message");
    game.Press("OK");
    const auto answer = YesNoWindow::Show("Start the level again?",
                                          Templates::Load("YesNoWindow")->Get<YesNoWindow>());
    Look("16-yes-no");
    game.Press("No");
    LeaderBoard::instance->Show();
    game.Press("Test rows");
    Look("17-leaderboard");
    game.Press("Close");
    Share::ShareManager::Share("I mended a bear!", "Brova", [](bool) {});
    Look("18-share");
}

TEST_P(AlbumRoad, TheGiftOverAWideToy) {
    // The fish fills its portrait from fin to fin, and the card must hide all of it.
    game.JumpToLevel(9);
    // 60 leaves the gift short of full after this win, for the nearly-full view. The 100 added
    // before the second win gives the unlocked one.
    game.gifts().AddProgress(60);
    game.PlayToWin();
    game.Press("Just take");
    // Drawn frame by frame, as on a screen, while the toy shrinks away and the card comes in.
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        // 108 x 234 is a tenth of 1080 x 2340, so forty draws stay cheap. The pictures are
        // dropped; the point is that each frame gets drawn.
        game.renderer().Capture(108, 234);
    }
    // No settling, because the view is meant to catch the card still on its way.
    Look("19-gift-coming", 0);
    // A pressable Next is taken as the sign that the filling has ended.
    game.Await("the gift to fill", [&] { return bool(game.CanPress("Next")); });
    Look("19-gift-nearly-full");
    game.Press("Next");
    game.WaitForMenu();
    game.JumpToLevel(9);
    game.gifts().AddProgress(100);
    game.PlayToWin();
    game.Press("Just take");
    Look("19-gift-unlocked", 4);
}

// A period of 1 makes the offer due after the first win, where the default would take four.
struct BonusGame : GameDriver {
    BonusGame() : GameDriver(R"({"BonusLevelConfig": {"Period": 1}})") {}
};
using AlbumBonus = Album<BonusGame>;

TEST_P(AlbumBonus, TheBonusLevelAndTheTimers) {
    game.FinishLevel();
    game.WaitFor<BrovaSpecialLevelWindow>();
    Look("20-bonus-offer");
    game.config().varnekBonusSystem = true;
    // Set before the bonus starts. Three seconds leave time for view 21, taken after one, and
    // bring the interruption soon after.
    game.config().debugTimerSeconds = 3;
    game.Press("Play bonus");
    game.WatchVideo();
    game.TapToPlay();
    Look("21-bonus-level", 1);
    game.WaitFor<BrovaBonusInterruptionWindow>();
    Look("22-bonus-interruption");
    game.Press("No thanks");

    game.TapToPlay();
    // As the level's countdown does when it runs out.
    Window::Get<BrovaTimeIsUpWindow>()->_secondsToAdd = 60;
    Router().ShowTimeIsUpWindow({});
    Look("23-time-is-up");
}

// Without the two delays the first win can show an interstitial, and the short inactivity time
// brings the idle ad within the test.
struct AdsGame : GameDriver {
    AdsGame()
        : GameDriver(R"({"AdFrequencyConfig":
            {"DelayBeforeFirstInterstitial": 0, "DelayBetweenInterstitials": 0},
            "MRECInactivityAdsConfig": {"IsEnabled": true, "InactityScreenMrecDuration": 4}})") {}
};
using AlbumAds = Album<AdsGame>;

TEST_P(AlbumAds, TheInterstitialAndTheIdleAd) {
    game.JumpToLevel(4);
    game.TapToPlay();
    game.SewInHintOrder();
    game.Await("an interstitial", [&] { return game.showsAd(); });
    Look("24-interstitial", 0.5f);
    game.CloseAd();
    game.Press("No thanks");
    game.WaitForMenu();
    // Its close button is what tells the idle ad apart from the menu behind it.
    game.Await("the idle ad", [&] { return game.Sees("Close idle ad"); });
    Look("25-idle-ad");
}

// Can stop a launch halfway. The flag is off at first, so the driver starts as usual, and a test
// sets it before calling Relaunch.
struct LoadingGame : GameDriver {
    bool stayOnLoading = false;

protected:
    void OnRelaunched() override {
        if (!stayOnLoading) return GameDriver::OnRelaunched();
        Content::Launch();
        // Just ten steps after the launch, so that the loading screen is still up.
        Step(10);
    }
};
using AlbumLoading = Album<LoadingGame>;

TEST_P(AlbumLoading, TheLoadingScreen) {
    game.stayOnLoading = true;
    game.Relaunch();
    // A short settle for the same reason: the usual 1.5 seconds could outlast the screen.
    Look("00-loading", 0.3f);
}

using AlbumRewards = Album<PrizeDriver>;

// AlbumRewards and AlbumRoad name the same type, and the different suite names keep their two
// EveryWindow tests apart.
TEST_P(AlbumRewards, EveryWindow) {
    game.JumpToLevel(4);
    game.Press("Skins");
    Look("30-shop-threads");
    game.ScrollTo("thread/chain");
    Look("31-shop-threads-lower");
    game.Press("Hands");
    Look("32-shop-hands");
    game.Press("Tables");
    Look("33-shop-tables");
    game.Press("Close");
    game.WaitForMenu();

    game.OpenWheel();
    Look("34-wheel");
    game.Press("Free spin");
    // Taken after one second, while the wheel still turns; WaitForPrize then sees the spin to its
    // end.
    Look("35-wheel-spinning", 1);
    game.WaitForPrize();
    Look("36-wheel-after");
    game.Press("No thanks");
    game.WaitForMenu();

    Router().ShowNewSkinOwnedWindow(Content::SkinNamed("hand/golden"));
    Look("37-jackpot");
    game.Press("Wow!");
    Router().ShowQuestNewSkinOwnedWindow(Content::SkinNamed("thread/tape"), "Days played: 4/4");
    Look("38-quest-reward");
}

using AlbumSkins = Album<SkinsDriver>;

TEST_P(AlbumSkins, TheNewSkin) {
    // Marks the skin as available but not yet announced, and the next win then brings up its
    // window.
    ECSUtils::AddComponent<SkinNotShownAvailable>(
        game.threads().GetSkinEntity(game.Id("thread/blue")));
    game.SetCoins(100);
    game.FinishLevel();
    game.WaitFor<NewSkinWindow>();
    Look("39-new-skin");
}

TEST_P(AlbumSkins, EverySkinInALevel) {
    // The pictures are for people, so without a folder there is nothing to gain, and one shape,
    // the one 1920 high, is enough.
    if (AlbumFolder().empty() || GetParam().size.y != 1920) GTEST_SKIP() << "only for the album";
    // One skin of each kind is named, and KindOf leads from it to the others of that kind.
    for (const char* kind : {"thread/red", "hand/plain", "background/workshop"}) {
        for (const SkinConfig& skin : game.KindOf(kind).viewConfigs()) {
            SCOPED_TRACE(skin->name);
            game.JumpToLevel(2);
            game.Grant(skin->name);
            game.WaitForMenu();
            std::string view = "skin-" + skin->name;
            // A slash would put the picture into a subfolder: "skin-thread/red" becomes
            // "skin-thread-red".
            std::ranges::replace(view, '/', '-');
            // A hand is seen in the menu's hint.
            if (view.starts_with("skin-hand")) {
                Look(view, 1);
                // No level was entered and no pointer is held, so the steps below do not apply.
                continue;
            }
            game.TapToPlay();
            ASSERT_TRUE(SewingPlayer(game).SewInOrder(3));
            Look(view, 0.5f);
            // Let go after the picture, which is thus taken in the middle of sewing, and before
            // the next skin begins.
            game.Release();
        }
    }
}

struct ChooserGame : GameDriver {
    ChooserGame() : GameDriver(R"({"ClientLevelSystem": {"IsEnabled": true}})") {}
};
using AlbumChooser = Album<ChooserGame>;

TEST_P(AlbumChooser, TheOffer) {
    game.FinishLevel();
    game.WaitFor<BrovaClientLevelSystemWindow>();
    Look("40-chooser");
    game.Press("Next toy");
    Look("41-chooser-second", 1);
    game.Press("Next toy");
    Look("42-chooser-bonus", 1);
    game.Press("Next toy");
    // Lets the change of toy finish before Play toy is pressed.
    game.Wait(1);
    game.Press("Play toy");
    game.WaitForMenu();
    Look("43-chooser-menu");
    game.TapToPlay();
    Look("44-chooser-level");
}

using AlbumCloset = Album<ClosetDriver>;

TEST_P(AlbumCloset, TheShelves) {
    game.StartWith({3, 2, 1, 3, 3, 0});
    game.Open();
    Look("50-closet");
    // 540 is the middle of the 1080-wide screens and 1500 lies within the shortest one, 1920 high,
    // so the drag stays on the screen in each shape.
    game.Drag({540, 900}, {540, 1500}, 0.3f);
    Look("51-closet-lower");
}

// With an empty prefix the names read AlbumRoad.EveryWindow/Ratio9x16. A new Album alias needs a
// line of its own here, or its tests do not run.
INSTANTIATE_TEST_SUITE_P(, AlbumRoad, testing::ValuesIn(shapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(, AlbumBonus, testing::ValuesIn(shapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(, AlbumAds, testing::ValuesIn(shapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(, AlbumLoading, testing::ValuesIn(shapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(, AlbumRewards, testing::ValuesIn(shapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(, AlbumSkins, testing::ValuesIn(shapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(, AlbumChooser, testing::ValuesIn(shapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(, AlbumCloset, testing::ValuesIn(shapes), ShapeName);

}  // namespace
}  // namespace Testing
