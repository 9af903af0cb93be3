/*
 * Tests small helpers of the screens: the delayed refusal button, the larger press area, the
 * loading ring and the drag hint of the menu. The first three are built on a bare screen from
 * NewScreen, while the hint is tested in the real menu. There its pill and hand are projected to
 * screen pixels, like the holes, the needle, the cloth and the texts, so that all of them can be
 * compared as plain rectangles and outlines.
 */
#include <gtest/gtest.h>

#include "content/levels/LevelCatalog.h"
#include "content/screens/Shortcuts.h"
#include "content/ui/Pieces.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/loading/LoadingWidgets.h"
#include "game/widgets/ButtonHelpers.h"
#include "game/widgets/SimpleTutorial.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "services/ads/BrovaPalvoManager.h"
#include "sewing/level/SewingManager.h"
#include "sewing/tips/SewingNeedle.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingHole.h"
#include "support/ScreenShape.h"
#include "support/game/LevelDriver.h"
#include "support/game/SkinsDriver.h"

namespace Testing {
namespace {

using namespace Brova;
using namespace Brova::Content;

// Builds the screen under a template holder, outside the running scene. The caller adds components
// and fills in their fields first and then calls SetParent(nullptr), so that they start with
// everything in place.
Node& NewScreen() {
    return Canvas::Create("Screen", layers::overBar, &Node::CreateTemplate("Holder")).node();
}

TEST(NoThanksButton, WaitsForItsOwnDelayOrTheConfigsInRealTime) {
    GameDriver game;
    // Stops game time, so the button can only appear if its delay runs in real time.
    Time::setTimeScale(0);
    // A delay of -1 stands for the one in the config, which is 1 second, and 2 is the widget's
    // own. Each is checked a tenth of a second before and after: for the first, hidden at 0.9 and
    // shown at 1.1.
    for (const auto& [delay, wait] : {std::pair(-1.f, 1.f), std::pair(2.f, 2.f)}) {
        Node& screen = NewScreen();
        auto& holdBack = screen.Add<NoThanksButton>();
        holdBack._delay = delay;
        holdBack._noThanksButton = QuietButton(screen, "Later");
        screen.SetParent(nullptr);

        game.Wait(wait - 0.1f);
        EXPECT_FALSE(game.Sees("Later"));
        game.Wait(0.2f);
        EXPECT_TRUE(game.Sees("Later"));
        // Must go before the next round, whose button has the same text.
        DestroyNow(screen);
    }
}

TEST(PointerDownTransfer, PressesTheButtonFromTheLargerArea) {
    GameDriver game;
    Node& screen = NewScreen();
    screen.Add<HitArea>();
    Button& play = TextButton(screen, "Go", palette::green);
    screen.Add<PointerDownTransfer>().playButton = play;
    int presses = 0;
    play.node().Add<PointerTrigger>().onPointerDown.Subscribe(play, [&](auto) { ++presses; });
    screen.SetParent(nullptr);

    // The first tap is near the corner, on the larger area alone, and the second at the middle of
    // a 1080 by 1920 screen. A total of two shows that each tap counts once.
    game.TapAt({20, 20});
    game.TapAt({540, 960});
    EXPECT_EQ(presses, 2);
}

TEST(LoadingIcon, TurnsOnlyWhileItEmpties) {
    SceneDriver driver;
    Node& screen = NewScreen();
    Image& ring = Picture(screen, "controls/ring");
    ring.node().Add<LoadingIcon>();
    screen.SetParent(nullptr);

    // The waits add up to 0.5 and 1.5 seconds. The ring is half full both times, first while it
    // fills and stands still, then while it empties and is half way round.
    for (const auto& [wait, angle] : {std::pair(0.5f, 0.f), std::pair(1.f, 180.f)}) {
        driver.Wait(wait);
        EXPECT_NEAR(ring.fillAmount, 0.5f, 0.03f);
        EXPECT_NEAR(ring.node().localEuler().z, angle, 10);
    }
}

TEST(SimpleTutorial, StaysAwayWhileTheBonusInterruptionIsUp) {
    GameDriver game;
    game.levels().IncrementBonusLevelIndex();
    const Graphic& hand = *SimpleTutorial::instance->_graphics.back();
    ASSERT_EQ(hand.color.a, 1);
    auto& window = Router().Show<BrovaBonusInterruptionWindow>();
    // Asks for the hint while the window is up. It has to give way all the same, and the wait
    // leaves time for the fade.
    SimpleTutorial::Show(true, true);
    game.Wait(1.1f);
    EXPECT_EQ(hand.color.a, 0);

    window.Close();
    // The hint comes back by itself, with no second call to Show.
    game.Wait(1.1f);
    EXPECT_EQ(hand.color.a, 1);
}

/// The hint on the menu: its pill, and its hand where the sweep has taken it.
std::vector<Rect> DragHintOnScreen() {
    const SimpleTutorial& hint = *SimpleTutorial::instance;
    return {OnScreen(*hint._graphics.front()), OnScreen(*hint._graphics.back())};
}

/// The holes in sight, and the needle.
std::vector<Rect> MarksOnScreen(const SewingManager& manager) {
    const auto toScreen = [&](const Bounds& box) {
        // The projected corners may change sides, so the rectangle is built from the smaller and
        // larger of each coordinate.
        const Vec2 a(manager.camera->WorldToScreen(box.min()));
        const Vec2 b(manager.camera->WorldToScreen(box.max()));
        return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    };
    std::vector<Rect> marks;
    for (const auto& hole : manager.holes) {
        const SpriteRenderer& sprite = *hole->sprite;
        // Holes that are not drawn do not count, as the hint may cover them.
        if (sprite.enabled() && sprite.node().activeInScene())
            marks.push_back(toScreen(sprite.bounds()));
    }
    if (manager.needleVisile)
        marks.push_back(toScreen(manager.sewingNeedleInstance->modelFront->bounds()));
    return marks;
}

/// Whether a point of the area lies in a part, tried on a grid of 8 pixels.
bool CoversPart(const SewingManager& manager, const Rect& area) {
    for (const auto& cloth : manager.clothes) {
        std::vector<Vec2> outline;
        // The collider's points are local to the cloth and go through world space to the screen,
        // where the area is given.
        for (const Vec2& point : cloth->node().Get<PolygonCollider>().points)
            outline.emplace_back(manager.camera->WorldToScreen(cloth->node().ToWorld({point, 0})));
        for (float x = area.x; x <= area.max().x; x += 8) {
            for (float y = area.y; y <= area.max().y; y += 8) {
                bool inside = false;
                // Counts the edges that cross the row to the right of the point, and an odd number
                // means inside. For an edge from (0, 0) to (10, 10) and the point (2, 5) the
                // crossing is at x = 5, so it counts. The index j starts at the last point to
                // close the outline. The first condition also rules out level edges, which keeps
                // the division from being by zero.
                for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                    const Vec2 a = outline[j], b = outline[i];
                    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x))
                        inside = !inside;
                }
                if (inside) return true;
            }
        }
    }
    return false;
}

/// The menu's texts, the title among them, stay in sight.
void ExpectNoTextUnder(const Rect& hint) {
    for (const Label* text : Scene::current().FindAll<Label>()) {
        // Leaves out the hint's own words and texts that are faded out completely.
        if (text->node().FindInParents<SimpleTutorial>() || text->color.a == 0) continue;
        EXPECT_FALSE(hint.Overlaps(OnScreen(*text))) << text->node().path();
    }
}

/// On the menu of every level, with and without the banner, it leaves the holes and the needle
/// free, and where the screen is taller than the toy's room it is seen and leaves every part free.
TEST(SimpleTutorial, LeavesEveryToyFreeOnEveryShapeOfScreen) {
    // These names appear only in traces, so unlike those of test parameters they may hold colons
    // and points.
    const ScreenShape shapes[] = {{"9:16", {1080, 1920}, 0, 0},
                                  {"9:19.5", {1080, 2340}, 90, 40},
                                  {"9:21", {1080, 2520}, 130, 60}};
    LevelDriver game;
    // Keeps ads tied to the level number out of the way, since the banner is switched by hand
    // below.
    game.config().showAdsAfterLevel = 99;
    for (const bool banner : {true, false}) {
        game.config().ignoreAds = !banner;
        if (banner) BrovaPalvoManager::instance()->TryActivateBanner();
        if (!banner) BrovaPalvoManager::instance()->BannerHide();
        // Runs through the level types by number, up to and including Bonus_FakeHoles.
        for (int type = 0; type <= int(LevelType::Bonus_FakeHoles); ++type) {
            const auto names = LevelNames(LevelType(type));
            for (int index = 0; index < std::ssize(names); ++index) {
                // Set before the change of location, so that the flag and the type agree when the
                // level is loaded.
                game.levels().isBonusLevel = type != int(LevelType::Regular);
                game.levels().DebugChangeLocation(LevelType(type), index);
                for (const ScreenShape& shape : shapes) {
                    SCOPED_TRACE(names[size_t(index)] + " on " + shape.name +
                                 (banner ? " with the banner" : ""));
                    shape.ApplyTo(game);
                    game.Wait(0.6f);
                    ASSERT_EQ(game.Sees("Banner"), banner);
                    const SewingManager& manager = *SewingManager::instance;
                    const std::vector<Rect> hint = DragHintOnScreen();
                    // A pill of zero width means that the hint found no room. That is accepted
                    // only on the shape 1920 pixels high.
                    if (hint.front().width == 0) {
                        EXPECT_EQ(shape.size.y, 1920) << "out of sight";
                        continue;
                    }
                    for (const Rect& piece : hint) {
                        for (const Rect& mark : MarksOnScreen(manager))
                            EXPECT_FALSE(piece.Overlaps(mark));
                        // On the shortest shape the hint may lie over a part, though never over a
                        // hole or the needle. The taller ones have room to keep clear of both.
                        EXPECT_FALSE(shape.size.y > 1920 && CoversPart(manager, piece));
                    }
                    ExpectNoTextUnder(hint.front());
                }
            }
        }
    }
}

TEST(SimpleTutorial, EveryHandSweepsBesideTheWords) {
    SkinsDriver game;
    game.JumpToLevel(2);
    for (const SkinConfig& skin : game.KindOf("hand/plain").viewConfigs()) {
        SCOPED_TRACE(skin->name);
        // Each hand picture has its own size and outline, so each is granted in turn and measured
        // in the menu.
        game.Grant(skin->name);
        game.WaitForMenu();
        const SimpleTutorial& hint = *SimpleTutorial::instance;
        const Label& words = *hint._graphics.at(1)->node().Find<Label>();
        const Rect box = OnScreen(words);
        // The words may be narrower than their centred box, so their left edge is worked out from
        // the text. With 200 units of text in a box of 400 units that is 800 pixels wide, it lies
        // 200 / 2 * 800 / 400 = 200 pixels left of the centre.
        const float left = box.center().x -
                           words.preferredWidth() / 2 * box.width / words.rectTransform().size().x;
        // Twelve looks a quarter of a second apart follow the hand through 3 seconds of its sweep.
        for (int moment = 0; moment < 12; ++moment) {
            game.Wait(0.25f);
            EXPECT_LT(OnScreen(*hint._graphics.back()).max().x, left);
        }
    }
}

}  // namespace
}  // namespace Testing
