/*
 * Plays two chain levels with a simulated player and checks that holes are taken in their order
 * only, that the lights run ahead of the thread, and that the camera moves in and returns. The
 * player sews a number of stitches or the whole order, and AwaitStars then waits for the result.
 * The skip test shows how a delayed win is bound to the level that asked for it.
 */
#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/GameManager.h"
#include "sewing/chains/HoleLighter.h"
#include "sewing/chains/SewChainManager.h"
#include "sewing/chains/StarChainHole.h"
#include "sewing/chains/StarChainImage.h"
#include "sewing/chains/StarChainManager.h"
#include "sewing/line/Polyline.h"
#include "sewing/thread/SewingLinePainter.h"
#include "support/game/LevelDriver.h"

namespace Sewing {
namespace {

using Testing::LevelDriver;
using Testing::SewingPlayer;

/// One sign for each of the order's first eight holes.
std::string Lights() {
    std::string lights;
    for (const auto& hole : SewingPlayer::order()) {
        lights += hole->node().Get<DotLight>().lightVisible ? '*' : '.';
    }
    // An order of fewer than eight holes just gives a shorter string.
    return lights.substr(0, 8);
}

TEST(StarChain, IsThreadedInOrderPulledStraightAndRevealsItsPicture) {
    LevelDriver game;
    game.config().needleVisible = true;
    game.Play("swan");
    const StarChainManager& manager = *SewingManager::instance.As<StarChainManager>();
    const Material& picture = manager.levelImage->colorImage->material;
    // The config asks for the needle, but a star chain keeps it hidden all the same.
    EXPECT_FALSE(manager.needleVisile);

    // The last hole is far out of turn, so dragging the thread there must not take it.
    game.player.DragTo(manager.holes.back()->position());
    EXPECT_FALSE(manager.holes.back()->IsTaken);
    ASSERT_TRUE(game.player.SewInOrder(1)) << game.player.problem();
    // After one stitch the first two holes are dark and the next five are lit.
    EXPECT_EQ(Lights(), "..*****.");
    EXPECT_LT(manager.camera->orthographicSize, 15);

    ASSERT_TRUE(game.player.SewInOrder()) << game.player.problem();
    EXPECT_EQ(picture.color().a, 0);
    // All holes are taken and the win is on its way, so this skip comes too late to count: the
    // three stars stay and skipUsed remains false.
    game.manager().SkipLevel();
    EXPECT_EQ(game.AwaitStars(), 3);
    EXPECT_FALSE(GameManager::instance->skipUsed);
    EXPECT_EQ(picture.color().a, 1);
    EXPECT_EQ(manager.camera->orthographicSize, 15);
    for (const auto& line : manager.lines) {
        // A thread that was pulled straight is as long as the distance between its two holes; any
        // slack would make it longer.
        const float straight =
            glm::distance(line->startHole->position(), line->endHole->position());
        EXPECT_NEAR(PolylineLength(line->node().Get<LineRenderer>().points), straight, 0.1);
    }
}

TEST(StarChain, SkipWinsOnceAndOnlyItsOwnLevel) {
    LevelDriver game("swan");
    int wins = 0;
    game.levels().Won.Subscribe(game.config(), [&] { ++wins; });
    game.manager().SkipLevel();
    // Loading the level again before the skip has taken effect must cancel it, or the new level
    // would be won 3 seconds later without being played.
    game.Play("swan");
    game.Wait(3);
    EXPECT_EQ(wins, 0);

    game.manager().SkipLevel();
    game.Wait(1);
    // The first skip is still running, so this one may not bring a second win.
    game.manager().SkipLevel();
    game.Wait(4);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(GameManager::instance->skipUsed);
}

TEST(SewChain, TakesOnlyTheNextHoleAndClosesAfterTheLast) {
    LevelDriver game("dinosaur");
    const auto order = SewingPlayer::order();
    const Camera& camera = *game.manager().camera;
    // Measured before sewing, because pulling the thread must not draw these two holes together.
    const float gap = glm::distance(order[1]->position(), order[2]->position());
    EXPECT_EQ(Lights(), ".*****..");

    ASSERT_TRUE(game.player.SewInOrder(2)) << game.player.problem();
    // This hole lies ahead of the next in turn, so it has to stay free even after a second of
    // waiting.
    game.player.DragTo(order[5]->position());
    game.Wait(1);
    EXPECT_FALSE(order[5]->IsTaken);
    EXPECT_LT(camera.orthographicSize, 13);
    EXPECT_NEAR(glm::distance(order[1]->position(), order[2]->position()), gap, 0.01);

    ASSERT_TRUE(game.player.SewInOrder()) << game.player.problem();
    game.manager().CheckLineInHole();  // The order has run out.
    ASSERT_TRUE(game.player.Pull()) << game.player.problem();
    EXPECT_EQ(game.AwaitStars(), 3);
    // After the win the camera is back at its full size and at the centre, whatever part of the
    // picture it had followed.
    EXPECT_EQ(camera.orthographicSize, 15);
    EXPECT_EQ(Vec2(camera.node().position()), Vec2(0));
}

}  // namespace
}  // namespace Sewing
