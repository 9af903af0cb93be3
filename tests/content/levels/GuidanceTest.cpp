/*
 * Plays levels through a driver and checks the help a player gets: the pointing hand, the hint
 * that shows the sewing order, and the numbers on the holes. FreeHoles lists the untaken holes
 * that pass a test, so one comparison of strings shows both that the right hole is offered and
 * that no other is. Visits runs the game until a moving pointer reaches a hole, so holes have to
 * be asked for in the order in which the pointer passes them. Stitches go through game.player,
 * whose problem() text is printed when one fails.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/GameConfig.h"
#include "sewing/hints/SewingHelp.h"
#include "sewing/hints/SewingTutorial.h"
#include "sewing/level/SewingManager.h"
#include "sewing/tips/ISewingNeedle.h"
#include "sewing/toy/HoleNumberLabel.h"
#include "sewing/toy/SewingHole.h"
#include "sewing/waypoints/WayPointControl.h"
#include "support/game/LevelDriver.h"

namespace Sewing {
namespace {

using Testing::LevelDriver;
using Testing::SewingPlayer;

/// The names of the free holes that pass a test.
template <class Test>
std::string FreeHoles(Test passes) {
    std::string names;
    for (const auto& hole : SewingPlayer::order()) {
        // std::invoke takes a pointer to a member function such as &SewingHole::Visible as well as
        // a lambda. A space follows each name, so one hole reads "head.a " and none reads "".
        if (!hole->IsTaken && std::invoke(passes, *hole)) names += hole->node().name + " ";
    }
    return names;
}

// Depth is dropped before measuring, so a pointer drawn in front of a hole still counts. It must
// also be active in the scene, or a hidden pointer resting on the hole would pass.
bool Visits(LevelDriver& game, const Node& mover, const SewingHole& hole, float seconds) {
    return game.WaitUntil(
        [&] {
            return mover.activeInScene() &&
                   glm::distance(Vec2(mover.position()), Vec2(hole.position())) < 0.1f;
        },
        seconds);
}

TEST(Guide, ItsHandWaitsUntilTheMenuAndItsHandAreGone) {
    Testing::GameDriver game;
    const auto& hand = SewingManager::instance->tutorial->arrow->Get<SpriteRenderer>();
    EXPECT_FALSE(hand.isRunning());
    game.TapToPlay();
    game.Step(2);
    EXPECT_TRUE(hand.isRunning());
}

TEST(Hint, ShowsTheOrderUnlocksOneHoleAtATimeAndPullsToAWin) {
    for (const bool comet : {true, false}) {
        SCOPED_TRACE(comet ? "comet" : "wave");
        LevelDriver game;
        // The driver starts without a level, so these settings are in place before Play builds
        // one.
        game.config().popupHints = false;
        game.config().autoTightAtTheEnd = false;
        game.config().useCometInHints = comet;
        game.Play("cactus");
        game.Press("Hint");
        const SewingHelp& hint = *SewingHelp::instance;
        const auto order = SewingPlayer::order();
        // While the hint is being shown no hole may be taken, so the list is empty.
        EXPECT_EQ(FreeHoles(&SewingHole::CanBeTaked), "");
        if (comet) {
            for (const auto& hole : order) EXPECT_TRUE(Visits(game, hint.mover->node(), *hole, 2));
        }
        ASSERT_TRUE(game.WaitUntil([&] { return hint.pulseHole; }, 8));
        EXPECT_EQ(game.manager().magnetDistance(), comet ? 1 : 0.55f);

        // The loop starts at 1 because order[0] is where the thread begins and is not a stitch.
        // Before each stitch exactly the next hole is open.
        for (size_t i = 1; i < order.size(); ++i) {
            EXPECT_EQ(FreeHoles(&SewingHole::CanBeTaked), order[i]->node().name + " ");
            ASSERT_TRUE(game.player.Sew(*order[i])) << game.player.problem();
        }
        game.player.Lift();
        EXPECT_EQ(game.AwaitStars(), 3);
    }
}

TEST(Guide, RevealsTheFirstLevelsHolesOneByOneAndPointsAtEach) {
    LevelDriver game("bear");
    const SewingTutorial& guide = *game.manager().tutorial;
    for (const std::string name : {"head.a", "body.a", "body.b", "head.b"}) {
        EXPECT_EQ(FreeHoles(&SewingHole::Visible), name + " ");
        EXPECT_TRUE(Visits(game, *guide.arrow, SewingPlayer::hole(name), 3)) << name;
        ASSERT_TRUE(game.player.Sew(SewingPlayer::hole(name))) << game.player.problem();
    }
    EXPECT_FALSE(guide.arrow->active());
}

TEST(Guide, TouchVariantShowsTheMoveFromWhereTheFingerLifted) {
    LevelDriver game("bear");
    game.config().tutorialMoveFromTouch = true;
    SewingTutorial& guide = *game.manager().tutorial;
    // The level is already running when the setting changes, so its tutorial gets the flag
    // directly as well.
    guide.moveFromTouch = true;

    game.PressAt({540, 960});
    EXPECT_FALSE(guide.visible);
    game.Release();
    ASSERT_TRUE(guide.visible);
    const Vec2 move = Vec2(SewingPlayer::hole("head.a").position()) -
                      game.manager().sewingNeedle().GetThreadPoint();
    // The guide's points are offsets from the thread's tip: the first is zero and the second is
    // the way from the tip to the hole.
    EXPECT_LT(glm::length(Vec2(guide.points[0])), 0.01f);
    EXPECT_LT(glm::distance(Vec2(guide.points[1]), move), 0.01f);
}

TEST(Guide, PointsAtThePartnerOfAPlayerWhoHesitates) {
    LevelDriver game("whale");
    const SewingTutorial& guide = *game.manager().tutorial;
    ASSERT_TRUE(game.player.SewInOrder(1)) << game.player.problem();
    // One stitch leaves a pair half sewn. After this long without a move the arrow must go to
    // tail.a, the hole that the next stitch takes.
    game.Wait(7.5f);
    EXPECT_FALSE(guide.visible);
    EXPECT_TRUE(Visits(game, *guide.arrow, SewingPlayer::hole("tail.a"), 3));

    ASSERT_TRUE(game.player.SewInOrder(1)) << game.player.problem();
    game.Wait(9);
    EXPECT_FALSE(guide.visible);
}

TEST(NumberedHoles, ShowTheOrderUntilTheyAreTaken) {
    LevelDriver game;
    game.config().brainlessMode = true;
    game.Play("whale");
    const HoleNumberLabel& second = *SewingPlayer::hole("tail.a")._numberLabel;
    EXPECT_EQ(second._numberText->text, "2");

    // The second stitch takes tail.a, so one Undo is enough to free it and bring its label back.
    ASSERT_TRUE(game.player.SewInOrder(2)) << game.player.problem();
    game.player.Lift();
    EXPECT_FALSE(second.node().active());
    game.Press("Undo");
    EXPECT_TRUE(second.node().active());
}

}  // namespace
}  // namespace Sewing
