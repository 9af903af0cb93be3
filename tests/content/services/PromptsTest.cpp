/*
 * Tests the prompts that interrupt or follow the play: the rating request, the share sheet, the
 * emulated native dialogs and the overlay for idle players. Most tests open a prompt, answer it by
 * pressing a button, and check the callback or task that carries the answer back. What would leave
 * the game is observed through Device, which records opened addresses and the clipboard. For the
 * idle overlay, a remote config given at launch sets the delay, and the tests wait on both sides
 * of it.
 */
#include <gmock/gmock.h>

#include "content/screens/Shortcuts.h"
#include "engine/host/App.h"
#include "engine/host/Device.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "services/NativeWindows.h"
#include "services/inactivity/InactivityScreenController.h"
#include "services/rating/BrovaRateAppController.h"
#include "services/rating/BrovaRateAppWindow.h"
#include "services/rating/RateUsData.h"
#include "services/share/ShareButton.h"
#include "services/share/ShareManager.h"
#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/root/VMTSettings.h"

namespace {

using namespace Brova;
using namespace Testing;
using namespace Share;
using InactivityScreen::InactivityScreenController;
using testing::ElementsAre;

int ShowTimes() {
    // The count is part of the saved world, so it survives a relaunch. It is -1 once the player
    // has agreed to rate.
    return ECSUtils::GetSingleComponentData<RateUsData>().showTimes;
}

TEST(Rating, IsDueOnceFromTheThirdLevel) {
    GameDriver game;
    BrovaRateAppController& rating = *GameRoot::Get<BrovaRateAppController>();
    game.JumpToLevel(1);
    EXPECT_FALSE(rating.TryShowRateUs());
    game.JumpToLevel(2);
    // Levels count from 0, so 2 is the third. The request is due at the first call, and asking
    // again at the same level gives false.
    EXPECT_TRUE(rating.TryShowRateUs());
    EXPECT_FALSE(rating.TryShowRateUs());

    Router().Show<BrovaRateAppWindow>();
    game.Press("Close");
    EXPECT_TRUE(game.Shows<BrovaMainMenuWindow>() && !game.Shows<BrovaRateAppWindow>());
    game.Relaunch();
    EXPECT_EQ(ShowTimes(), 2);
}

TEST(Rating, WaitsForThePlayersReturnAndNeverAsksAgain) {
    GameDriver game;
    ShareSettings::instance().androidStoreAddress = "https://store.test/?id=";
    ShareSettings::instance().applicationId = "a&b";
    int closes = 0;
    auto& window = Router().Show<BrovaRateAppWindow>([&] { ++closes; });
    // Once accepted, the window waits for the player to come back, so the later presses must
    // neither close it nor open the store a second time.
    for (const char* button : {"Rate us", "Close", "Rate us"}) game.Press(button);
    App::setFocus(false);
    game.Wait(3);
    EXPECT_TRUE(window.shown() && window.Accepted());
    for (const auto& star : window.stars) EXPECT_TRUE(star->ActiveStar->active());
    // The id is escaped before it is joined to the address: the & in "a&b" would otherwise begin a
    // new query parameter.
    EXPECT_THAT(Device::recentUrls(), ElementsAre("https://store.test/?id=a%26b"));

    // Regaining the focus is the sign that the player is back from the store; it closes the window
    // and runs the callback once.
    App::setFocus(true);
    game.Step();
    EXPECT_EQ(closes, 1);
    // Showing the window again must leave the -1 alone. Counting on from it would make the request
    // due again.
    window.Show();
    EXPECT_EQ(ShowTimes(), -1);
}

TEST(Sharing, CountsOnlyOnceCopied) {
    GameDriver game;
    std::vector<bool> results;
    const auto note = [&](bool shared) { results.push_back(shared); };
    ShareManager::Share("First", "Title", note);
    // A second request while the sheet is open is refused with false and does not replace the
    // first. With the first one closed uncopied, that makes two false answers before the copied
    // one.
    ShareManager::Share("While the sheet is up", note);
    game.Press("Close");
    EXPECT_EQ(Device::clipboard(), "");
    ShareManager::Share("Second", note);
    // This share has no title, and the one from the first sheet must not linger.
    EXPECT_FALSE(game.Sees("Title"));
    game.Press("Copy");
    EXPECT_EQ(Device::clipboard(), "Second");
    EXPECT_THAT(results, ElementsAre(false, false, true));
}

TEST(Sharing, AButtonAddsTheStoreLinkWhenThereIsOne) {
    GameDriver game;
    Node& node = Node::Create("ShareButton");
    auto& button = node.Add<Button>();
    auto& share = node.Add<ShareButton>();
    share.text = "Play!";
    const auto sharedText = [&] {
        button.onClick.Raise();
        game.Press("Copy");
        return Device::clipboard();
    };
    EXPECT_EQ(sharedText(), "Play!");
    ShareSettings::instance().iosStoreAddress = "https://store.test/";
    ShareSettings::instance().gameNameIOS = "My Game - Toys 2.0?";
    VMTSettings::instance().appleAppId = "42";
    // Spaces and dots in the name become hyphens, a run of them becomes one, and other signs are
    // escaped: "My Game - Toys 2.0?" turns into "My-Game-Toys-2-0%3F". The id follows after "id".
    EXPECT_EQ(sharedText(), "Play!\nhttps://store.test/My-Game-Toys-2-0%3F/id42");
    share.addGameLink = false;
    EXPECT_EQ(sharedText(), "Play!");
}

TEST(NativeWindows, GiveTheirAnswerOnceGone) {
    GameDriver game;
    for (const bool accept : {true, false}) {
        // An empty optional differs from a false answer, so a dialog that forgets to call back
        // fails in the "Cancel" round too.
        std::optional<bool> shared;
        ShareManager::ShowEmulation("Text", "Title", [&](bool result) { shared = result; });
        game.Press(accept ? "OK" : "Cancel");
        game.Step(2);
        EXPECT_EQ(shared, accept);
    }
    const Task<bool> allowed = PushNotifications::AskPermissionNativeWindow::ShowDialog();
    game.Press("OK");
    game.Step(2);
    EXPECT_TRUE(allowed.result());

    const Ref<NativeWindow> rating = RateAppNativeWindow::ShowDialog();
    game.Press("OK");
    // The reference turns false when its window is destroyed, which here stands in for an answer.
    EXPECT_FALSE(rating);
}

constexpr const char* idleAdAfter4Seconds =
    R"({"MRECInactivityAdsConfig": {"IsEnabled": true, "InactityScreenMrecDuration": 4}})";

TEST(InactivityOverlay, ComesAfterIdleTimeThatInputAndHidingRestart) {
    GameDriver game(idleAdAfter4Seconds);
    InactivityScreenController& overlay = *InactivityScreenController::Instance;
    std::vector<bool> changes;
    overlay.SubscribeInactivityScreenShown([&](bool shown) { changes.push_back(shown); });
    // Checks both sides of the 4 seconds: nothing after 3.8, the overlay after 4.1. It must start
    // right after the event that resets the count, or the margins no longer fit.
    const auto expectItBackIn4Seconds = [&] {
        game.Wait(3.8f);
        EXPECT_FALSE(overlay.IsShowing());
        EXPECT_TRUE(game.CanPress("Settings"));
        game.Wait(0.3f);
        EXPECT_TRUE(overlay.IsShowing());
        // The overlay blocks the menu beneath, and its own close button is not ready at once
        // either.
        EXPECT_FALSE(game.CanPress("Settings") || game.CanPress("Close idle ad"));
    };

    // A held key counts as input for as long as it is down, so 6 seconds pass without the overlay.
    // The 4 seconds start at the release.
    game.HoldKey(Key::Shift);
    game.Wait(6);
    game.ReleaseKey(Key::Shift);
    expectItBackIn4Seconds();
    game.Press("Close idle ad");
    expectItBackIn4Seconds();
    overlay.Hide();
    expectItBackIn4Seconds();
    // Three showings with two hidings between them: one by the button, one by Hide. The last
    // overlay is still up.
    EXPECT_THAT(changes, ElementsAre(true, false, true, false, true));
}

TEST(InactivityOverlay, ForcedDefaultsOutrankTheRemoteItem) {
    GameDriver game(idleAdAfter4Seconds);
    InactivityScreenController& overlay = *InactivityScreenController::Instance;
    // Has to be set before ApplyConfig, which chooses between the defaults and the remote item.
    // Waiting 13 seconds is far beyond the remote 4, so the overlay would be up if the item still
    // counted.
    overlay.isForceDefaultValue = true;
    overlay.ApplyConfig();
    game.Wait(13);
    EXPECT_FALSE(overlay.root->blocksRaycasts);
}

}  // namespace
