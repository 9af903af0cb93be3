/*
 * Sews by hand, without frames, and checks the thread, the joints and the counting of finished
 * holes. Hole adds a hole and registers it with the manager; DragTo moves the tip of the open
 * stitch; Sew drags it to a hole and captures that hole, which closes the stitch and opens the
 * next one there. The order in which holes are sewn therefore decides which stitch lies between
 * which holes. Since no frame runs, pulls happen only when a test calls for them.
 */
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"
#include "game/GameConfig.h"
#include "sewing/level/SewingManager.h"
#include "sewing/line/Polyline.h"
#include "sewing/thread/SewingLineConfig.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadLineRenderer.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/SewingNeedle1.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingHole.h"
#include "support/SceneDriver.h"

namespace Sewing {
namespace {

/// Lets a test close a stitch without the rest of a capture.
class BareManager : public SewingManager {
public:
    // The new line has to exist before the hole is told, because ActiveLine() then means the
    // stitch that leaves the hole, while closed is the one that arrives.
    void Capture(SewingHole& hole) {
        SewingLinePainter& closed = CloseStitch(hole);
        CreateLine(hole, false);
        hole.Take(&closed, ActiveLine(), closed.startHole.get());
    }
};

/// Stitches of length 5, moved by hand. No frame runs, so the parts stay where they are.
class Stitches : public testing::Test {
protected:
    Stitches() {
        Node& stitch = Node::CreateTemplate("Stitch");
        auto& rope = stitch.Add<SewingThreadSpine>();
        rope.maxLength = 5;
        rope.fixLastPoint = rope.fixMaxLength = true;
        stitch.Add<LineRenderer>();
        stitch.Add<SewingThreadLineRenderer>();

        Node& level = Node::CreateTemplate("Level");
        level.Add<SewingLineConfig>();
        manager = level.Add<BareManager>();
        manager->sewingLinePrefab = stitch.Add<SewingLinePainter>();
        manager->sewingNeedle1Instance = level.AddChild("Tip").Add<SewingNeedle1>();
        // The level joins the scene last, when the manager has its prefab and its needle.
        level.SetParent(nullptr);

        Hole({0, 0}).canBeTighten = false;
        manager->SpawnFirstLine();
    }

    /// On a part of its own, unless one is given.
    SewingHole& Hole(Vec2 place, SewingCloth* part = nullptr) {
        if (!part) part = &Node::Create("Part").Add<SewingCloth>();
        Node& node = part->node().AddChild("Hole");
        node.setPosition(Flat(place));
        auto& hole = node.Add<SewingHole>();
        manager->RegisterHole(hole);
        return hole;
    }

    // Goes from where the tip stands to the point in 20 equal steps, working out the rope after
    // each, so that it follows a path and not one jump. The returned rope stays with its stitch
    // even after that is closed.
    SewingThreadSpine& DragTo(Vec2 point) {
        SewingLinePainter& open = *manager->ActiveLine();
        const Vec3 from = open.node().position();
        for (int step = 1; step <= 20; ++step) {
            open.Draw(Lerp(from, Flat(point), float(step) / 20), true);
            open.sewingSpine->RecalcPoints();
        }
        return *open.sewingSpine;
    }

    SewingLinePainter& Sew(SewingHole& hole) {
        // Taken before the capture, after which the manager's active line is already the next one.
        SewingLinePainter& stitch = *DragTo(hole.position()).linePainter;
        manager->Capture(hole);
        return stitch;
    }

    Testing::SceneDriver scene;
    GameConfig& config = Node::Create("Config").Add<GameConfig>();
    Ref<BareManager> manager;
};

TEST_F(Stitches, RopeFeedsOutUpToItsLengthAndThenPulls) {
    Sew(Hole({1, 0}));
    SewingThreadSpine& rope = DragTo({4, 0});
    // The stitch starts in the hole at 1 and the tip is at 4, so 3 units of thread are out.
    EXPECT_NEAR(rope.movingOffset(), 3, 0.01);
    DragTo({3, 0});
    EXPECT_GE(rope.movingOffset(), 2.99) << "Going back takes no thread in.";
    EXPECT_FALSE(rope.GetIsPulling());

    // The tip is 6 from the hole but the rope is 5 long: it ends at x = 6, and the 1 left over
    // becomes the pulling force. Its 26 points bound 25 segments of 0.2.
    DragTo({7, 0});
    EXPECT_EQ(rope.points.size(), 26);
    EXPECT_EQ(rope.StartPoint(), Vec3(1, 0, 0));
    EXPECT_NEAR(rope.LastPoint().x, 6, 0.05);
    EXPECT_TRUE(rope.GetIsPulling());
    EXPECT_NEAR(rope.pullingForce, 1, 0.01);
}

TEST_F(Stitches, LooseTailFollowsTheTipAndIsDrawnIntoTheFirstHole) {
    // The first thread is held by no hole, so it trails behind instead of pulling: with the tip at
    // 8 and a length of 5, it starts at 3.
    SewingThreadSpine& tail = DragTo({8, 0});
    EXPECT_NEAR(tail.StartPoint().x, 3, 0.05);
    EXPECT_FALSE(tail.GetIsPulling());

    Sew(Hole({8, 0}));
    // What the tip takes on its way comes out of the tail, which shrinks from 5 to 5 - 3 = 2.
    DragTo({8, 3});
    EXPECT_NEAR(tail.LineLength(), 2, 0.25);
    DragTo({8, 9});
    for (int i = 0; i < 3; ++i) manager->ActiveLine()->TryPullTight(true);
    EXPECT_TRUE(tail.points.empty());
}

TEST_F(Stitches, PullTakesUpSlackBeforeItMovesTheJoints) {
    Sew(Hole({1, 0}));
    // The detour makes the thread about 3.6 long between holes that are 2 apart, so there is slack
    // to take up first.
    DragTo({2, 1.5f});
    SewingLinePainter& stitch = Sew(Hole({3, 0}));
    SewingThreadSpine& rope = *stitch.sewingSpine;
    // References, so that the later checks see each change to the targets.
    const Vec2& startTarget = stitch.startJoint->joint->target;
    const Vec2& endTarget = stitch.endJoint->joint->target;
    int tightenings = 0;
    rope.onFullTight.Subscribe(rope, [&](SewingThreadSpine&) { ++tightenings; });

    int pulls = 0;
    // The bound of 20 ends the loop should the thread never become tight; the next check wants
    // more than two pulls.
    for (; !rope.isTighten && pulls < 20; ++pulls) manager->ActiveLine()->TryPullTight(true);
    EXPECT_GT(pulls, 2);
    EXPECT_EQ(startTarget, Vec2(1, 0));

    DragTo({9, 0});  // 1 beyond its reach: half a pull of 0.3, shared by the two ends.
    manager->ActiveLine()->TryPullTight(false);
    // Half of 0.3 is 0.15, and each end moves by half of that: 1 + 0.075 and 3 - 0.075.
    EXPECT_NEAR(startTarget.x, 1.075, 0.001);
    EXPECT_NEAR(endTarget.x, 2.925, 0.001);
    // Another pull on a tight thread moves the joints but does not announce the tightening again.
    EXPECT_EQ(tightenings, 1);

    stitch.RecalcJoints(10);
    EXPECT_EQ(startTarget, Vec2(3, 0)) << "A target goes no further than the other hole.";
    LineConfig::instance->tightMinDist = 2;
    stitch.RecalcJoints(1);
    EXPECT_EQ(startTarget, Vec2(3, 0));
}

TEST_F(Stitches, OnlyAStitchBetweenTwoPartsHasJointsAndAPairsStitchHasPriority) {
    config.tightByPriority = true;
    SewingHole& a = Hole({1, 0});
    // Shares the part of a, so the stitch from a to b has nothing to draw together and gets no
    // joints.
    SewingHole& b = Hole({2, 0}, a.parentCloth.get());
    SewingHole& c = Hole({3, 0});
    SewingHole& d = Hole({4, 0});
    SewingHole& e = Hole({5, 0});
    c.destinationHole = d;

    EXPECT_FALSE(Sew(a).IsJointsConnected()) << "The start hole joins nothing.";
    EXPECT_FALSE(Sew(b).IsJointsConnected());
    EXPECT_EQ(b.prevHole, &a);
    // The list is evaluated from left to right, so the stitches run from b to c, c to d and d to
    // e.
    const SewingLinePainter* stitches[] = {&Sew(c), &Sew(d), &Sew(e)};
    std::string pulling;
    for (const SewingLinePainter* stitch : stitches) {
        pulling += stitch->startJoint->joint->enabled() ? '<' : '-';
        pulling += stitch->endJoint->joint->enabled() ? '>' : '-';
    }
    // The pair of c and d keeps both joints of its stitch. The neighbours lose the joint at the
    // hole they share with it: the first its end at c, the last its start at d.
    EXPECT_EQ(pulling, "<-<>->");
}

TEST_F(Stitches, HoleCountsAsConnectedByItsKind) {
    SewingHole& hole = Hole({1, 0});
    SewingHole& far = Hole({3, 0});
    SewingHole& near = Hole({1.2f, 0});
    EXPECT_TRUE(hole.IsProperlyConnect()) << "It has no partner.";

    hole.destinationHole = far;
    // Makes the link known to the other side, so that far, too, counts as not connected.
    hole.IntroduceToDestination();
    EXPECT_FALSE(hole.IsProperlyConnect());
    EXPECT_FALSE(far.IsProperlyConnect());
    far.useManualWinDistance = true;
    // The holes are exactly 2 apart, so the limit itself still counts as near enough.
    far.manualWinDistance = 2;
    EXPECT_TRUE(far.IsProperlyConnect());

    // This one is 0.2 away. With the check switched on, it satisfies the hole although the main
    // partner is still far off.
    hole.additionalDestinationHoles = {near};
    hole.checkAdditionalDestinationHoles = true;
    EXPECT_TRUE(hole.IsProperlyConnect());

    // Nearness no longer counts now; it takes a stitch between the two partners, which sewing them
    // one after the other makes.
    hole.justConnectForWin = true;
    EXPECT_FALSE(hole.IsProperlyConnect());
    Sew(hole);
    Sew(far);
    EXPECT_TRUE(hole.IsProperlyConnect());
}

TEST_F(Stitches, PercentagesAreFullWithNothingToCount) {
    manager->RecalcLevelCompletePercent();
    // Nothing is there to be counted yet, and that gives 100 rather than a division by zero.
    EXPECT_EQ(manager->LevelCompletePercent, 100);
    EXPECT_EQ(manager->LevelProperlyCompletePercent, 100);

    SewingHole& hole = Hole({1, 0});
    hole.destinationHole = Hole({2, 0});
    Hole({3, 0});
    Sew(hole);
    manager->RecalcLevelCompletePercent();
    EXPECT_EQ(manager->HolesTakenPercent, 50);
    EXPECT_EQ(manager->LevelCompletePercent, 100);
    // The level can be complete while nothing is rightly connected: the one pair has no stitch
    // between its holes yet.
    EXPECT_EQ(manager->LevelProperlyCompletePercent, 0);
}

}  // namespace
}  // namespace Sewing
