/*
 * Looks at skins through the windows that sell and award them, and at the level background that a
 * skin changes. Most tests drive the shop or a reward window by presses and check its cells, but
 * two compare drawn pixels, since a preview may exist and still show nothing. Still previews are
 * rendered by a camera into a texture, moving ones directly in their cell. Ownership comes from
 * SkinsDriver, and the windows have to follow it while they are open.
 */
#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "game/windows/BrovaSettingsWindow.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/reveal/SkinOwnedWindows.h"
#include "rewards/shop/BrovaSkinItemView.h"
#include "rewards/shop/LineIconRenderer.h"
#include "rewards/shop/LinePreviewGraphic.h"
#include "rewards/shop/LineSkinIconMaker.h"
#include "rewards/shop/StoreTab.h"
#include "rewards/skins/BackgroundSkinSetter.h"
#include "support/ScreenShape.h"
#include "support/game/SkinsDriver.h"

namespace Brova {
namespace {

using Testing::SkinsDriver;

BrovaSkinItemView& Cell(std::string_view skin) {
    const auto cells = Scene::current().FindAll<BrovaSkinItemView>();
    // The first star takes the found element and the second the view that it points to, which
    // belongs to the scene and outlives the local list. The cell must exist, so the shop has to be
    // open first: a failed search would dereference the end.
    return **std::ranges::find(cells, SkinsDriver::Id(skin), &BrovaSkinItemView::id);
}

TEST(SkinShop, CellsFollowTheCoinsAndRefuseWhatIsLockedOrTooDear) {
    SkinsDriver game(R"({"QuestMissionsConfig": {"IsEnabled": true}})");
    game.OpenShop();
    // A locked cell shows its quest progress, but starts no video and leaves the selection on red.
    game.PressCell("thread/hearts");
    EXPECT_FALSE(game.showsAd());
    EXPECT_TRUE(Cell("thread/red").Selected());
    EXPECT_TRUE(game.Sees("Days played") && game.Sees("1/4"));

    // Without coins the press selects the cell and shows that the money is missing, but buys
    // nothing. The second press, with 100 coins, does buy.
    game.PressCell("thread/blue");
    BrovaSkinItemView& blue = Cell("thread/blue");
    EXPECT_TRUE(blue.Selected());
    EXPECT_TRUE(blue._noMoneyTweenOverlay->node().active());
    EXPECT_TRUE(blue._noMoneyParent->activeInScene());

    // The shop stays open while the coins change, so the cell has to update by itself. The wait
    // lets the overlay run out.
    game.SetCoins(100);
    game.Wait(1.1f);
    EXPECT_FALSE(blue._noMoneyTweenOverlay->node().active());
    EXPECT_FALSE(blue._noMoneyParent->activeInScene());
    game.PressCell("thread/blue");
    EXPECT_TRUE(blue._activatedParent->active());
    EXPECT_FALSE(blue._unboughtParent->active());
    EXPECT_FALSE(Cell("thread/red")._activatedParent->active());
}

TEST(SkinShop, OpensOnTheTabAskedForEvenTheFirstTime) {
    SkinsDriver game;
    // No shop was open before, so the tab must be chosen while the window is being set up. An
    // index as high as 9 ends on the last tab.
    BrovaWindows::instance->ShowSkinsWindow([] {}, 9);
    game.Wait(0.5f);
    EXPECT_TRUE(game.WaitFor<BrovaSkinsWindow>()._tabs.back()->Selected());
    EXPECT_TRUE(game.Sees("background/denim"));
    EXPECT_FALSE(game.Sees("thread/red"));
}

TEST(SkinShop, StaysOpenUnderTheSettings) {
    SkinsDriver game;
    game.OpenShop();
    game.Press("Settings");
    // Called directly because both open windows have a button named "Close". The press that
    // follows is then meant for the shop.
    game.WaitFor<BrovaSettingsWindow>().OnClosePressed();
    game.Press("Close");
    EXPECT_TRUE(game.Shows<BrovaMainMenuWindow>());
}

TEST(SkinShop, EveryPreviewIsDrawnInTheFirstFrameAndNoneOnceItIsClosed) {
    SkinsDriver game;
    BrovaWindows::instance->ShowSkinsWindow([] {});
    game.Resize(270, 480);
    // Taken without waiting first, so the icons must be ready in the frame in which the shop
    // appears, not one later.
    game.Screenshot(game.dataFolder.path() / "shop.png");

    const auto& rigs = LineSkinIconMaker::instance->icons;
    EXPECT_EQ(std::ssize(rigs), game.threads().SkinsCount());
    std::set<size_t> pictures;
    for (const auto& rig : rigs) {
        // A moving preview has neither a texture nor a running camera and is left out here;
        // otherwise reading its pixels would go through an empty texture.
        if (rig->moves()) {
            EXPECT_FALSE(rig->texture || rig->camera->isRunning()) << "it is drawn in its cell";
            continue;
        }
        const Bitmap picture = rig->texture->ReadPixels();
        const auto bytes = std::as_bytes(std::span(picture.pixels()));
        // Fewer than 19 of 20 bytes may be zero, which tells a drawn thread from an empty picture.
        EXPECT_LT(std::ranges::count(bytes, std::byte(0)), std::ssize(bytes) * 19 / 20);
        pictures.insert(std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
    }
    // Equal pictures fall together in the set and make the sum too small. With 10 rigs, 2 of them
    // moving, 8 different pictures are needed.
    EXPECT_EQ(
        pictures.size() + std::ranges::count_if(rigs, [](const auto& rig) { return rig->moves(); }),
        rigs.size());

    game.Press("Close");
    // The rigs outlive the window, so cameras left running would go on costing time for pictures
    // that nobody sees.
    for (const auto& rig : rigs) EXPECT_FALSE(rig->camera->isRunning());
}

TEST(SkinShop, AMovingPreviewIsDrawnInItsCellAndMoves) {
    SkinsDriver game;
    game.OpenShop();
    const Vec2i size(270, 480);
    game.Resize(size.x, size.y);
    const auto previews = Scene::current().FindAll<LinePreviewGraphic>();
    ASSERT_EQ(previews.size(), 2u) << "the rainbow and the laser";
    for (const char* skin : {"thread/rainbow", "thread/laser"})
        Cell(skin)._uniqueParent->SetActive(false);
    // The boxes are measured again for each capture and compared pixel by pixel, so a window still
    // sliding in would look like a moving thread.
    game.Wait(1);  // Till the window stands still.

    const auto pictures = [&] {
        const Bitmap screen = game.renderer().Capture(size.x, size.y);
        // Layout units become pixels by the ratio of the widths, which is used for the height as
        // well.
        const float pixelsPerUnit = float(size.x) / Screen::size().x;
        std::vector<std::vector<Pixel>> pieces;
        for (const LinePreviewGraphic* preview : previews) {
            const Rect box = Testing::OnScreen(*preview);
            const Vec2i low(box.min() * pixelsPerUnit), high(box.max() * pixelsPerUnit);
            auto& piece = pieces.emplace_back();
            for (int y = low.y; y < high.y; ++y) {
                for (int x = low.x; x < high.x; ++x) piece.push_back(screen.at(x, y));
            }
        }
        return pieces;
    };
    const auto changed = [](const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
        // Goes by the size of the first piece, so the second must have at least as many pixels. It
        // does while the box keeps its size and place.
        return std::ranges::count_if(std::views::iota(size_t(0), a.size()),
                                     [&](size_t p) { return a[p] != b[p]; });
    };
    const auto shown = pictures();
    // The same scene without the previews gives the background to compare with, so what differs is
    // what they draw.
    for (LinePreviewGraphic* preview : previews) preview->setEnabled(false);
    const auto hidden = pictures();
    for (LinePreviewGraphic* preview : previews) preview->setEnabled(true);
    game.Wait(0.5f);
    const auto later = pictures();
    for (size_t i = 0; i < previews.size(); ++i) {
        // More than a fifth of the box must differ from the empty cell, and more than a twentieth
        // must change within half a second. For 4000 pixels that means over 800 and over 200.
        EXPECT_GT(changed(shown[i], hidden[i]), std::ssize(shown[i]) / 5) << "it draws a thread";
        EXPECT_GT(changed(shown[i], later[i]), std::ssize(shown[i]) / 20) << "the thread moves";
    }
}

TEST(SkinRewards, TheJackpotWindowLeadsBackToTheMenu) {
    SkinsDriver game;
    BrovaWindows::instance->ShowNewSkinOwnedWindow(Content::SkinNamed("hand/golden"));
    game.Wait(0.5f);
    // The button comes late, so that a tap meant for the play before it does not dismiss the
    // reward. The press below works once it is there.
    EXPECT_FALSE(game.Sees("Wow!"));
    game.Press("Wow!");
    EXPECT_TRUE(game.Shows<BrovaMainMenuWindow>());
}

TEST(SkinRewards, AQuestsThreadCostsAWholeVideoWithOrWithoutALevel) {
    SkinsDriver game;
    const auto offer = [](const char* skin) {
        BrovaWindows::instance->ShowQuestNewSkinOwnedWindow(Content::SkinNamed(skin), "Done: 5/5");
    };
    game.PlayToWin();
    offer("thread/tape");
    game.Press("Get thread");
    // Closing the video early gives nothing but keeps the offer open for another try; the full
    // video gives the thread, puts it on and closes the window.
    game.CloseAd();
    EXPECT_FALSE(game.Owns("thread/tape"));
    game.Press("Get thread");
    game.WatchVideo();
    EXPECT_TRUE(game.Wears("thread/tape"));
    EXPECT_FALSE(game.Shows<NewQuestSkinOwnedWindow>());

    // With the level gone, the window must still open and close, as nothing beneath it can be
    // resumed.
    BrovaLevelsView::instance->CloseCurrentLevel();
    game.Step();
    offer("thread/chain");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Sees("Done: 5/5"));
    EXPECT_FALSE(game.Sees("No thanks")) << "it waits at every showing";
    game.Press("No thanks");
    EXPECT_FALSE(game.Owns("thread/chain"));
    EXPECT_FALSE(game.Shows<NewQuestSkinOwnedWindow>());
}

TEST(BackgroundSkin, ALevelAlwaysShowsExactlyOneBackground) {
    SkinsDriver game;
    auto& setter = *Scene::current().Find<Brova::BackgroundSkinSetter>();
    Node& normal = setter._background->node();
    // Both renderers hang under the same parent, so their own active flags decide which one is
    // seen.
    setter._customSizeBackground = normal.parent()->AddChild("Wide").Add<MeshRenderer>();
    Node& custom = setter._customSizeBackground->node();
    // Entry 1 becomes a wide background. The grant of denim must then show the wide renderer and
    // hide the normal one, as two at once would overlap.
    BrovaSkinViewConfigs::instance->bgItems[1]->is2to1Ratio = true;

    game.Grant("background/denim");
    EXPECT_TRUE(custom.active() && !normal.active());

    // Set before the next grant, since the change of skin is what makes the setter choose again.
    // It must go back to the normal renderer, now with the bonus material.
    game.levels().isBonusLevel = true;
    game.Grant("background/royal");
    EXPECT_TRUE(normal.active() && !custom.active());
    EXPECT_EQ(setter._background->material, setter._bonusLevelMaterial);
}

}  // namespace
}  // namespace Brova
