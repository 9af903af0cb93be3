/*
 * Plays whole levels with simulated fingers and keys and checks the outcome: stars, win or loss,
 * torn or mended pictures, joints and stitches. Most steps follow one path, in which the player
 * sews holes in order, the thread is pulled by hand or tightened by the game, and AwaitStars waits
 * for the result. Settings that shape a level are written before Play. The manager, needle and
 * holes are looked up again after Play, since they belong to the level in progress.
 */
#include <gmock/gmock.h>

#include "engine/host/App.h"
#include "engine/host/Screen.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/render/Camera.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"
#include "game/windows/BrovaWindows.h"
#include "sewing/hints/SewingAutotightButton.h"
#include "sewing/hints/SewingHelp.h"
#include "sewing/level/SewingManager.h"
#include "sewing/level/SewingStepManager.h"
#include "sewing/thread/SewingLineConfig.h"
#include "sewing/tips/SewingNeedle.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingHole.h"
#include "sewing/toy/SewingToy.h"
#include "support/game/LevelDriver.h"

namespace Sewing {
namespace {

using Testing::LevelDriver;
using Testing::SewingPlayer;

SewingHole& Hole(std::string_view name) {
    return SewingPlayer::hole(name);
}

Vec2 Tip() {
    return SewingManager::instance->sewingNeedle().GetThreadPoint();
}

// Counts the joints that stitches have put on the toy. One left over after an undo would go on
// pulling the parts together.
size_t JointCount() {
    return SewingManager::instance->toy->node().FindAllInChildren<TargetJoint>().size();
}

bool Shows(const SewingCloth& part, std::string_view picture) {
    return part.node().FindChild(picture)->activeInScene();
}

TEST(Sewing, PullingByHandWinsCleanlyWithEitherTip) {
    for (const bool needle : {false, true}) {
        SCOPED_TRACE(needle ? "needle" : "thread head");
        LevelDriver game;
        game.config().needleVisible = needle;
        // With automatic tightening off, the win has to come from the player's own pull.
        game.config().autoTightAtTheEnd = false;
        game.Play("whale");

        ASSERT_TRUE(game.player.Mend()) << game.player.problem();
        EXPECT_EQ(game.AwaitStars(), 3);
        EXPECT_EQ(game.levels().state(), Level::State::win);
        // Multiplying by (0, 1, 0) keeps the height alone, so the mended toy must end within half
        // a unit of the middle vertically, wherever it is sideways.
        EXPECT_LT(glm::length(game.manager().toy->CalcBounds().center * Vec3(0, 1, 0)), 0.5f);
        for (const auto& part : game.manager().clothes) {
            EXPECT_TRUE(Shows(*part, "Mended") && !Shows(*part, "Torn"));
        }
    }
}

TEST(Sewing, SeamClosesFromWhicheverSideItsPairsAreEntered) {
    LevelDriver game;
    game.frameSeconds = 1.f / 30;  // At 60 a wrongly pulled seam still just closes.
    // Each bit of sides picks the hole by which one pair is entered, which covers all eight
    // combinations. For sides = 5, binary 101, pairs 0 and 2 start at their far hole and pair 1 at
    // its near one.
    for (int sides = 0; sides < 8; ++sides) {
        SCOPED_TRACE(sides);
        game.Play("heart");
        const auto order = SewingPlayer::order();
        for (int pair = 0; pair < 3; ++pair) {
            // order[0] is the start of the thread, so pair 1, for example, is order[3] and
            // order[4].
            SewingHole& near = *order[2 * pair + 1];
            SewingHole& far = *order[2 * pair + 2];
            // On a seam that is nearly shut, the other of the two may catch the thread first.
            std::ignore = game.player.Sew(sides >> pair & 1 ? far : near);
            // One of these holes is normally taken by now, so this relies on Sew succeeding for a
            // hole that is already sewn. Asking for both makes sure the pair is complete whichever
            // caught the thread first.
            ASSERT_TRUE(game.player.Sew(near) && game.player.Sew(far)) << game.player.problem();
        }
        ASSERT_TRUE(game.player.Pull()) << game.player.problem();
        EXPECT_EQ(game.AwaitStars(), 3);
    }
}

TEST(Sewing, PulledToyComesToRestWithoutJitter) {
    for (const char* level : {"heart", "bunny", "fox"}) {
        SCOPED_TRACE(level);
        LevelDriver game(level);
        game.manager().checkHoleProperlyDelay = 100;
        ASSERT_TRUE(game.player.SewInOrder()) << game.player.problem();
        game.player.DragTo({0, -40});

        std::map<SewingHole*, Vec3> places;
        float travelled = 0;
        for (int frame = 0; frame < 60; ++frame, game.Step()) {
            for (const auto& hole : game.manager().holes) {
                const auto [place, isNew] = places.try_emplace(hole.get(), hole->position());
                // Adds up the path of each hole, not its final displacement, so that shaking to
                // and fro cannot cancel out. The first frame adds nothing, because try_emplace has
                // just stored the same place. A hole that shakes by 0.01 a frame covers 0.59 in
                // the remaining 59 frames and would fail, though it ends where it began.
                travelled +=
                    glm::distance(std::exchange(place->second, hole->position()), hole->position());
            }
        }
        // Stillness alone is not enough: the pull must also have started the win.
        EXPECT_TRUE(game.manager().isWinStarted);
        EXPECT_LT(travelled / float(places.size()), 0.1f);
    }
}

TEST(Sewing, WrongStitchesEndEarlyWithAStarLessForEachTornPart) {
    LevelDriver game("heart");
    ASSERT_TRUE(game.player.Botch()) << game.player.problem();
    // A botched heart loses at least one star but keeps one, which still counts as a win. The
    // cactus below loses all its stars and with them the level.
    EXPECT_THAT(game.AwaitStars(), testing::AnyOf(1, 2));
    EXPECT_EQ(game.levels().state(), Level::State::win);
    EXPECT_TRUE(Shows(*game.manager().clothes[0], "Torn"));

    game.Play("cactus");
    ASSERT_TRUE(game.player.Botch()) << game.player.problem();
    EXPECT_EQ(game.AwaitStars(), 0);
    EXPECT_EQ(game.levels().state(), Level::State::lose);
}

TEST(Sewing, PullingEndsNothingWhileAFreeHoleIsInReach) {
    LevelDriver game("whale");
    ASSERT_TRUE(game.player.SewInOrder(2)) << game.player.problem();
    // After two stitches there are still holes to sew, so even a long pull must not bring the
    // ending.
    EXPECT_FALSE(game.player.Pull(6));
    EXPECT_FALSE(game.manager().isFinished);
}

TEST(Sewing, UndoWalksBackToTheStartAndTheLevelCanStillBeWon) {
    for (const bool needle : {false, true}) {
        SCOPED_TRACE(needle ? "needle" : "thread head");
        LevelDriver game;
        game.config().needleVisible = needle;
        game.Play("whale");
        // Taken before the first stitch, to show later that undoing lets the part drift back and
        // does not merely remove the thread.
        const Vec3 tornPlace = Hole("tail.c").position();
        ASSERT_TRUE(game.player.SewInOrder(4)) << game.player.problem();
        game.player.Lift();
        EXPECT_EQ(JointCount(), 4);

        for (int undo = 0; undo < 4; ++undo) {
            game.Press("Undo");
            game.Wait(0.3f);
            // Four stitches make five lines, as the one still in hand counts too. The undos
            // therefore leave 4, 3, 2 and 1. The short wait before each check gives the freed hole
            // a chance to catch the thread again, which would raise the count.
            EXPECT_EQ(game.manager().lines.size(), 4 - undo) << "The hole must not be taken again.";
        }
        EXPECT_EQ(JointCount(), 0);
        EXPECT_LT(glm::distance(Hole("tail.c").position(), tornPlace), 0.3f);

        ASSERT_TRUE(game.player.Mend()) << game.player.problem();
        EXPECT_EQ(game.AwaitStars(), 3);
    }
}

TEST(Sewing, LastHoleStartsTheTighteningUnlessItIsUndoneFirst) {
    LevelDriver game("whale");
    ASSERT_TRUE(game.player.SewInOrder()) << game.player.problem();
    game.player.Lift();
    game.Press("Undo");
    // Long enough for a tightening that was already due to start. The undo has to cancel it, or
    // the level would finish with a hole still open.
    game.Wait(3);
    EXPECT_FALSE(game.manager().useAutoTighting);
    EXPECT_FALSE(game.manager().isFinished);

    // Sewing carries on from the present state, so here it puts back just the undone stitch.
    ASSERT_TRUE(game.player.SewInOrder()) << game.player.problem();
    game.player.Lift();
    EXPECT_EQ(game.AwaitStars(), 3);
}

TEST(Sewing, ToggleTakesThePullOverAndGivesItBack) {
    LevelDriver game;
    game.config().autoTightAtTheEnd = false;
    game.config().buttonTighting = true;
    game.Play("whale");
    ASSERT_TRUE(game.player.SewInOrder()) << game.player.problem();
    // While the button is in charge, a pull by hand must not close the toy.
    EXPECT_FALSE(game.player.Pull(3));

    game.Press("Tighten");
    EXPECT_EQ(game.AwaitStars(), 3);

    // Switching the setting off has to restore the manual pull with its former strength, and the
    // two frames let the button notice the change.
    game.config().buttonTighting = false;
    game.Step(2);
    EXPECT_TRUE(SewingLineConfig::instance->tightThread);
    EXPECT_FLOAT_EQ(SewingLineConfig::instance->tightManualValue, 0.3f);
}

TEST(Sewing, ToggleWaitsForALevelAndTakesEachOverOnce) {
    LevelDriver game;
    game.config().buttonTighting = true;
    Brova::BrovaLevelsView::instance->CloseCurrentLevel();
    game.Step();
    Brova::SewingAutotightButton& toggle = *Brova::SewingAutotightButton::instance;
    // With no level open there is nothing to take over, and this call must not spoil the takeover
    // that follows.
    toggle.UpdateState();

    game.Play("whale");
    EXPECT_TRUE(game.CanPress("Tighten"));
    // A repeated call in the same state must change nothing. If it saved the overridden values as
    // the originals, the strength of 0.3 could not come back below.
    toggle.UpdateState();
    EXPECT_FALSE(SewingLineConfig::instance->tightThread);
    game.config().buttonTighting = false;
    toggle.UpdateState();
    EXPECT_TRUE(SewingLineConfig::instance->tightThread);
    EXPECT_FLOAT_EQ(SewingLineConfig::instance->tightManualValue, 0.3f);
}

TEST(Sewing, LevelEndsOnceAndItsResultNeverReachesTheNext) {
    LevelDriver game("whale");
    // The development keys are ignored in a release, so this mode is needed for the key presses
    // below to test anything.
    App::setMode(AppMode::Develop);
    int endings = 0;
    game.manager().WinSequenceStarted.Subscribe(game.manager(), [&] { ++endings; });
    ASSERT_TRUE(game.player.Mend()) << game.player.problem();
    const size_t stitches = game.manager().lines.size();

    // The level is already won, so the skip, the undo and the keys must all be ignored: no second
    // ending, no stitch removed, no star lost and no hint opened.
    game.manager().SkipLevel();
    SewingStepManager::instance->UndoStep();
    for (const Key key : {Key::Q, Key::R, Key::H}) game.TapKey(key);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(game.manager().lines.size(), stitches);
    EXPECT_EQ(GameManager::instance->starsCount, 3);
    EXPECT_FALSE(GameManager::instance->skipUsed);
    EXPECT_FALSE(SewingHelp::instance->visible);

    game.Wait(1);
    // The next level must begin while the old result is still pending, otherwise the wait after it
    // would prove nothing.
    ASSERT_TRUE(game.levels().isPlaying());
    game.Play("heart");
    // Gives the old level's result time to arrive. It must not end the new level.
    game.Wait(4);
    EXPECT_TRUE(game.levels().isPlaying());
}

TEST(Sewing, DevelopmentKeysWorkOnlyOutsideARelease) {
    LevelDriver game("whale");
    // The driver starts in release mode, where these keys must neither finish the level nor hide a
    // hole.
    for (const Key key : {Key::Space, Key::D, Key::S}) game.TapKey(key);
    EXPECT_FALSE(game.manager().isFinished);
    EXPECT_TRUE(Hole("tail.a").Visible());

    App::setMode(AppMode::Develop);
    ASSERT_TRUE(game.player.SewInOrder(1)) << game.player.problem();
    for (const Key key : {Key::P, Key::S, Key::Q}) game.TapKey(key);
    // The keys must log exactly one error that mentions this scene, and taking it marks it as
    // expected.
    EXPECT_EQ(game.log.TakeErrors("Scene 2"), 1);
    EXPECT_EQ(game.AwaitStars(), 1);
}

TEST(ThreadHead, MovesAsFarAsTheFingerAtAnyScreenSizeAndStaysInSight) {
    LevelDriver game("whale");
    const Camera& camera = *game.manager().camera;
    for (const Vec2i& size : {Vec2i(1080, 1920), Vec2i(540, 1260)}) {
        game.Resize(size.x, size.y);
        game.Step();
        const Vec2 before = camera.WorldToScreen({Tip(), 0});
        game.PressAt(Screen::size() / 2.f);
        game.MoveTo(Screen::size() / 2.f + Vec2(-10, 30));
        // The tip must move by as many pixels as the finger, wherever the finger was put down. The
        // comparison is made on the screen, since the same pixels are a different distance in the
        // world at each size.
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen({Tip(), 0})), before + Vec2(-10, 30)),
                  0.1f);
        game.Release();
        // The visible width stays at 16.875 units and the height follows the screen. At 1080 by
        // 1920 half the height is 15, and at 540 by 1260 it is about 19.69.
        EXPECT_NEAR(camera.orthographicSize * camera.aspect() * 2, 16.875, 0.01);
    }
    // A height of 60 is far above the view, so the tip has to stop at its upper edge.
    game.player.DragTo({Tip().x, 60});
    EXPECT_NEAR(Tip().y, camera.orthographicSize, 0.01);
}

TEST(WedgeGuard, ARightlySewnToyThatCannotCloseIsWonAfterALongPull) {
    LevelDriver game("whale");
    // Static bodies do not give way to joints, so the toy stays open however well it is sewn.
    for (const auto& part : game.manager().clothes) part->rigidbody2D->type = BodyType::Static;
    // The usual pull has to fail first, which shows that the win below comes from pulling on for
    // longer.
    ASSERT_FALSE(game.player.Mend());
    ASSERT_TRUE(game.player.Pull()) << game.player.problem();
    EXPECT_EQ(game.AwaitStars(), 3);
}

TEST(Needle, TiltsLittleInAHoleAndCanBePulledBackOut) {
    LevelDriver game;
    game.config().needleVisible = true;
    for (const bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        game.config().needleSmoothRotate = smooth;
        game.Play("whale");
        const SewingNeedle& needle = *SewingNeedle::instance;
        const Vec2 way = Normalized(Vec2(Hole("body.a").position()) - needle.points[1]);
        Vec2 finger = Screen::size() / 2.f;
        game.PressAt(finger);
        // Creeps forward five pixels a frame, so that the needle does not jump past the hole, and
        // gives up after 200 frames.
        for (int frame = 0; frame < 200 && !needle.isLockedInHole; ++frame)
            game.MoveTo(finger += way * 5.f);
        ASSERT_EQ(needle.lockedHole, &Hole("body.a"));

        const Vec2 axis = needle.lockedDir;
        // The finger goes 1.2 units along the needle's axis and 0.6 across it, at 64 pixels to a
        // unit. That is a slant of about 26.6 degrees, yet the needle may tilt by no more than 15.
        game.GlideTo(finger + (axis * 1.2f + Rotated(axis, 90) * 0.6f) * 64.f, 0.2f);
        EXPECT_NEAR(SignedAngle(axis, needle.node().up()), 15, 0.1);

        // Still measured from where the needle locked, as finger has not changed since. This ends
        // 20 pixels behind that place, so the needle slips out and the hole stays free.
        game.GlideTo(finger - axis * 20.f + Rotated(axis, 90) * 4.f, 0.2f);
        game.Step(5);
        EXPECT_FALSE(needle.isLockedInHole);
        EXPECT_FALSE(Hole("body.a").IsTaken);
        game.Release();
    }
}

}  // namespace
}  // namespace Sewing
