/*
 * Follows threads, hands and backgrounds from the shop to the sewing table: bought with coins,
 * earned by a video, announced after a level or granted outright. A SkinsDriver presses the shop's
 * cells, and the two helpers then compare the textures in the scene with the pictures on disk, so
 * a skin has to be worn and not merely owned. Most tests relaunch and look again, to see that the
 * choice was saved.
 */
#include <gmock/gmock.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "rewards/reveal/NewSkinWindow.h"
#include "rewards/skins/BackgroundSkinSetter.h"
#include "rewards/skins/HandSkin.h"
#include "sewing/level/SewingManager.h"
#include "sewing/thread/SewingLinePainter.h"
#include "support/game/SewingPlayer.h"
#include "support/game/SkinsDriver.h"

namespace Brova {
namespace {

using testing::Contains;
using Testing::SkinsDriver;

// Needs at least one line, since all_of holds for an empty list and would pass with no thread at
// all.
bool ThreadIs(const std::string& picture) {
    const auto& lines = SewingManager::instance->lines;
    return !lines.empty() && std::ranges::all_of(lines, [&](const Ref<SewingLinePainter>& line) {
        return line->node().Get<LineRenderer>().material.mainTexture() ==
               LoadTexture("ui/sewing/thread-" + picture);
    });
}

bool BackgroundIs(const std::string& picture) {
    const auto& setter = *Scene::current().Find<Brova::BackgroundSkinSetter>();
    return setter._background->material.mainTexture() == LoadTexture("ui/backgrounds/" + picture);
}

TEST(SkinJourney, EarnBuyAndSewWithAThread) {
    SkinsDriver game;
    EXPECT_FALSE(game.Sees("Skins"));
    for (int level = 0; level < 2; ++level) game.FinishLevel();
    game.WaitForMenu();
    // The balance read next is the base of two later sums, so the coins get time to settle first.
    game.Wait(3);
    const int earned = game.coins();

    game.OpenShop();
    // A press alone does not give this thread, while the blue one is sold for 100 coins and worn
    // at once.
    game.PressCell("thread/candy");
    EXPECT_FALSE(game.Owns("thread/candy"));
    game.PressCell("thread/blue");
    EXPECT_EQ(game.coins(), earned - 100);
    EXPECT_THAT(game.TakeEvents(), Contains("SKINS:LINE:BoughtSkin"));
    game.Press("Close");
    game.WaitForMenu();
    EXPECT_TRUE(ThreadIs("blue"));

    game.Relaunch();
    EXPECT_EQ(game.coins(), earned - 100);
    game.TapToPlay();
    // Sewing two steps checks the thread in use, not just the one the level starts with.
    ASSERT_TRUE(Testing::SewingPlayer(game).SewInOrder(2));
    EXPECT_TRUE(ThreadIs("blue"));
}

TEST(SkinJourney, AThreadForAWholeVideo) {
    SkinsDriver game;
    game.OpenShop();
    game.PressCell("thread/web");
    // Leaving the video early earns nothing; only the one watched to its end gives the thread.
    game.CloseAd();
    EXPECT_FALSE(game.Owns("thread/web"));
    game.Wait(2);
    game.PressCell("thread/web");
    game.WatchVideo();
    EXPECT_TRUE(ThreadIs("web"));
    EXPECT_THAT(game.TakeEvents(), Contains("SKINS:LINE:OwnForAd"));

    game.Relaunch();
    EXPECT_TRUE(ThreadIs("web"));
    game.OpenShop();
    game.PressCell("thread/red");
    EXPECT_TRUE(ThreadIs("red"));
    // An owned thread is put back on without a second video.
    game.PressCell("thread/web");
    EXPECT_FALSE(game.showsAd());
    EXPECT_TRUE(ThreadIs("web"));
}

TEST(SkinJourney, CoinsFromTheShopsVideoBuyAHandAndABackground) {
    SkinsDriver game;
    game.OpenShop();
    for (int video = 0; video < 2; ++video) {
        game.Press("Claim 500");
        game.WatchVideo();
        game.Wait(3);
    }
    game.Press("Hands");
    game.PressCell("hand/robot");
    game.Press("Tables");
    game.PressCell("background/denim");
    EXPECT_TRUE(BackgroundIs("denim"));

    game.Relaunch();
    // Two videos give 1000 coins and the two skins cost 600 and 350, so 50 must be left.
    EXPECT_EQ(game.coins(), 1000 - 600 - 350);
    EXPECT_TRUE(BackgroundIs("denim"));
    const auto hands = Scene::current().FindAll<HandSkin>();
    // Several hands may wear the skin, and only one drawn in the menu has an image, so that is how
    // it is picked out.
    const auto inMenu = std::ranges::find_if(hands, [](auto* hand) { return bool(hand->_image); });
    ASSERT_NE(inMenu, hands.end());
    EXPECT_EQ((*inMenu)->_image->sprite, LoadSprite("ui/hands/robot"));
}

TEST(SkinJourney, AThreadFromAnOldSaveIsAnnouncedOnce) {
    SkinsDriver game;
    // The mark is set by hand, as an old save would carry it into the game.
    ECSUtils::AddComponent<SkinNotShownAvailable>(
        game.threads().GetSkinEntity(game.Id("thread/blue")));
    game.SetCoins(100);
    game.FinishLevel();
    EXPECT_EQ(game.WaitFor<NewSkinWindow>()._skinImage->sprite, LoadSprite("ui/spools/blue"));
    game.Press("Try it");
    game.WaitFor<BrovaSkinsWindow>();
    game.Press("Close");
    // Drops the events so far, so that the count below sees only the second level.
    game.TakeEvents();

    // No window is dismissed this time: the menu has to come back without a second announcement.
    game.FinishLevel();
    game.WaitForMenu();
    EXPECT_THAT(game.TakeEvents(), Contains("start 2").Times(1));
}

TEST(SkinJourney, EveryThreadMendsAToy) {
    SkinsDriver game;
    for (const SkinConfig& skin : game.threads().viewConfigs()) {
        SCOPED_TRACE(skin->name);
        // Each thread starts over on the same first level, so that only the thread differs between
        // the rounds.
        game.JumpToLevel(0);
        game.Grant(skin->name);
        game.PlayToWin();
        // Drops the kind and the slash: "thread/blue" becomes "blue", the end of the picture's
        // name.
        EXPECT_TRUE(ThreadIs(skin->name.substr(skin->name.find('/') + 1)));
    }
}

}  // namespace
}  // namespace Brova
