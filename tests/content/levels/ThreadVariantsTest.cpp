/*
 * Plays levels with other threads than the plain one: skins from the shop, a different colour for
 * each stitch, and a thread that bends round nails. A skin reaches the level through SetSkin on
 * its manager, which changes what later stitches are made from, so it is applied after Play and
 * before the thread is drawn out. Results are read from the manager's lines and, for skins, from
 * the rendered picture. The nail level is put together by hand in NailsLevel and started through
 * the levels controller.
 */
#include <gtest/gtest.h>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelCatalog.h"
#include "content/levels/LevelDescription.h"
#include "content/levels/Pieces.h"
#include "content/levels/Stitches.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelView.h"
#include "game/levels/BrovaLevelsController.h"
#include "sewing/level/SewingCamera.h"
#include "sewing/nails/SewingNailsManager.h"
#include "sewing/nails/SewingNailsThreadSpine.h"
#include "sewing/thread/PointLights.h"
#include "sewing/toy/SewingHole.h"
#include "support/Album.h"
#include "support/game/LevelDriver.h"

namespace Sewing {
namespace {

using namespace Brova::Content;
using Testing::LevelDriver;
using Testing::SewingPlayer;

const ThreadLook yarn;
const ThreadLook gold{"gold", ThreadKind::Gold, yarnWidth, Color::yellow};
const ThreadLook laser{"laser", ThreadKind::Laser, 0.5f, Color::blue};
const ThreadLook rainbow{"rainbow", ThreadKind::Rainbow};
const ThreadLook web{"web", ThreadKind::SpiderWeb, 0.42f};

TEST(ThreadSkin, EachLookDrawsAndKeepsTheLevelsLength) {
    LevelDriver game;
    game.config().useSkinsShop = true;
    // Colours drawn so far. A look that failed to apply would repeat an earlier one.
    std::vector<Pixel> seen;
    for (const ThreadLook& look : {yarn, gold, laser, rainbow, web}) {
        SCOPED_TRACE(look.picture);
        game.Play("whale");
        game.manager().SetSkin(BuildLineSkin(look));
        game.player.DragTo({-3, 9});
        game.player.Lift();
        const SewingThreadSpine& rope = *game.manager().ActiveLine()->sewingSpine;
        // A skin changes the look alone: the length still comes from the level's description.
        EXPECT_EQ(rope.maxLength, LoadLevelDescription("whale").thread);
        // The looks are tried in turn in one game, so these two checks also show that gold's
        // lights and laser's effects are switched off again afterwards.
        EXPECT_EQ(PointLights::instance->lightsEnabled, look.kind == ThreadKind::Gold);
        EXPECT_EQ(SewingCamera::instance->postProcessingEnabled, look.kind == ThreadKind::Laser);

        // Turns the middle point of the rope into a pixel of a 540 by 960 picture, with 32 pixels
        // to a unit and the world's origin in the centre. The point (-3, 9) would land on (174,
        // 768).
        const Vec2i middle = Vec2(rope.points[rope.points.size() / 2]) * 32.f + Vec2(270, 480);
        const Pixel drawn = game.renderer().Capture(540, 960).at(middle.x, middle.y);
        EXPECT_EQ(std::ranges::count(seen, drawn), 0);
        seen.push_back(drawn);
    }
}

TEST(ThreadSkin, LevelGetsItsOwnHeadColourBackAndIgnoresSkinsAfterItsEnd) {
    LevelDriver game("whale");
    SewingManager& manager = game.manager();
    // Kept from before any skin, to tell whether the level's own stitch is in use.
    const Ref<SewingLinePainter> ownStitch = manager.sewingLinePrefab;
    game.config().useSkinsShop = false;
    // With the shop switched off a skin must have no effect at all.
    manager.SetSkin(BuildLineSkin(gold));
    EXPECT_EQ(manager.sewingLinePrefab, ownStitch);

    game.config().useSkinsShop = true;
    manager.SetSkin(BuildLineSkin(gold));
    manager.SetSkin(BuildLineSkin(laser));
    // This skin brings a material but no stitch, so the manager must return to the level's own
    // stitch and head colour and not keep those of the laser.
    manager.SetSkin(LineSkin{.lineMaterial = YarnMaterial()});
    EXPECT_EQ(manager.lineHeadColor, yarnColor);
    EXPECT_EQ(manager.sewingLinePrefab, ownStitch);
    // Changing skins repeatedly must not leave extra nodes under the manager.
    EXPECT_EQ(manager.node().children().size(), 1);

    ASSERT_TRUE(game.player.Mend()) << game.player.problem();
    manager.SetSkin(BuildLineSkin(gold));
    EXPECT_EQ(manager.sewingLinePrefab, ownStitch);
}

TEST(DifferentThreads, StitchesTakeTheColoursInTurn) {
    LevelDriver game("sock");
    const auto colors = LoadLevelDescription("sock").threads;
    ASSERT_TRUE(game.player.SewInOrder(int(colors.size()))) << game.player.problem();
    for (size_t i = 0; i <= colors.size(); ++i) {
        EXPECT_EQ(game.manager().lines[i]->node().Get<LineRenderer>().material.color(),
                  colors[i % colors.size()]);
    }
}

/// The whale's level with one nail, and the manager and stitch that go with it.
BrovaLevelView& NailsLevel(Vec2 nailPlace, float radius) {
    // A template that the manager copies for its stitches, so the rope's settings below hold for
    // each of them.
    Node& stitch = Node::CreateTemplate("Stitch");
    auto& rope = stitch.Add<Tackline::SewingNailsThreadSpine>();
    rope.maxLength = 12;
    rope.fixLastPoint = rope.fixMaxLength = rope.useMultipleRecalc = true;
    rope.multipleRecalcValue = 0.1f;
    stitch.Add<LineRenderer>().widthCurve = Curve::Constant(0.2f);
    stitch.Add<Tackline::SewingNailsLineRenderer>();

    Node& level = BuildLevel(LoadLevelDescription("whale"));
    auto& plain = *level.FindInChildren<SewingManager>();
    // The usual level is built first and its manager then replaced on the same node. What the new
    // one needs is copied across before the old one is destroyed, and that happens at once, so
    // that two managers do not run side by side when the level starts.
    auto& manager = plain.node().Add<SewingNailsManager>();
    manager.sewingLinePrefab = stitch.Add<SewingNailsLinePainter>();
    manager.lineMaterial = plain.lineMaterial;
    manager.swichLineIsFront = false;
    manager.camera = plain.camera;
    manager.toy = plain.toy;
    manager.centerPoint = plain.centerPoint;
    manager.stepManager = plain.stepManager;
    manager.tutorial = plain.tutorial;
    manager.sewingNeedleInstance = plain.sewingNeedleInstance;
    manager.sewingNeedle1Instance = plain.sewingNeedle1Instance;
    DestroyNow(plain);

    Node& nail = AddAt(level, "Nail", {nailPlace, 0});
    // The sprite's size is twice the radius, so the picture matches the circle that the thread
    // bends round.
    AddSewingSprite(nail, "nail", -2, radius * 2);
    manager.nails.emplace_back(nail.Add<Tackline::SewingNailsNail>())->radius = radius;
    return level.Get<BrovaLevelView>();
}

TEST(Nails, ThreadBendsRoundANailAndStillPullsTheToyShut) {
    const Vec2 nail(1, 6.5f);
    constexpr float radius = 0.3f;
    LevelDriver game("whale");
    game.levels().StartLevel(NailsLevel(nail, radius), 1);
    game.Step(2);
    ASSERT_TRUE(game.player.SewInOrder(2)) << game.player.problem();

    // Leads the thread from the right of the nail over its top to the left and then down. The
    // first three places are more than a radius from its centre, so the tip goes round the nail
    // and not through it.
    for (const Vec2& offset : {Vec2(0.7f, 0), Vec2(0, 0.7f), Vec2(-1, 0), Vec2(-4, -3)}) {
        game.player.DragTo(nail + offset);
    }
    const auto& rope = game.manager().ActiveLine()->sewingSpine->points;
    const auto toNail = [&](Vec2 point) { return glm::distance(point, nail); };
    // The nearest point of the rope must lie on the nail's rim. Closer would mean that the thread
    // cuts through it, farther that it does not touch.
    EXPECT_NEAR(toNail(std::ranges::min(rope, {}, toNail)), radius, 0.05);
    // The rope must reach the top of the nail, at a height of about 6.8, which tells a bend over
    // it from a straight line passing below.
    EXPECT_GT(std::ranges::max(rope, {}, &Vec3::y).y, nail.y + radius - 0.05f);
    Testing::Photograph(game, "nail");

    // Goes back the way it came, over the top and to the right, to unwind the thread before the
    // remaining holes are sewn.
    for (const Vec2& offset : {Vec2(0, 0.7f), Vec2(1, 0)}) game.player.DragTo(nail + offset);
    ASSERT_TRUE(game.player.Mend()) << game.player.problem();
    EXPECT_EQ(game.AwaitStars(), 3);
}

}  // namespace
}  // namespace Sewing
