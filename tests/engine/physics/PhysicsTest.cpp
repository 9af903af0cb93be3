/*
 * Builds small scenes of colliders, bodies and joints, lets time run and reads back where the
 * nodes ended up. The fixture's helpers make the crates and the scenery they meet, the scene
 * driver it inherits advances the simulation, and IsAt judges the resulting positions. Contacts
 * and joint pulls need steps before they show, while closest-point queries are asked without one.
 * The last test has no scene and checks how an outline is split into convex pieces.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contour.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace {

using namespace Engine;

// Compares x and y alone, so depth is ignored. A NaN position fails, since no comparison with NaN
// holds.
MATCHER_P3(IsAt, x, y, tolerance, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) <= tolerance;
}

// A concave U, listed clockwise, with the top of its floor at y = 1 and its walls up to y = 3.
// Treating it as its convex hull would make a crate rest at 3.5 instead of 1.5.
const std::vector<Vec2> cup{{-2, 0}, {-2, 3}, {-1, 3}, {-1, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 0}};

struct PhysicsTest : testing::Test, Testing::SceneDriver {
    static Node& NodeAt(Vec2 position, Node* parent = nullptr) {
        Node& node = parent ? parent->AddChild("Node") : Node::Create("Node");
        node.setPosition(Vec3(position, 0));
        return node;
    }
    static Body& Crate(Vec2 position, Node* parent = nullptr) {
        Node& node = NodeAt(position, parent);
        node.Add<BoxCollider>();
        return node.Add<Body>();
    }
    // With no gravity and both motions damped, swings die out within the few seconds that the
    // tests wait.
    static Body& FloatingCrate(Vec2 position, Node* parent = nullptr) {
        Body& body = Crate(position, parent);
        body.gravityScale = 0;
        body.linearDamping = body.angularDamping = 2;
        return body;
    }
};

TEST_F(PhysicsTest, BodiesRestOnEveryShapeUnlessFilteredOut) {
    NodeAt({0, 0}).Add<PolygonCollider>().points = cup;
    // The repeated point lies right under the middle of the falling crate, so a zero-length
    // segment must not open a gap.
    NodeAt({10, 0}).Add<EdgeCollider>().points = {{-2, 0}, {0, 0}, {0, 0}, {2, 0}};
    NodeAt({20, 0}).Add<CircleCollider>().node().setLocalScale(4);
    NodeAt({30, 0}).Add<BoxCollider>().layers = 2;
    Body &inCup = Crate({0, 5}), &onEdge = Crate({10, 5}), &onBall = Crate({20, 5});
    Body& ghost = Crate({30, 5});
    // The ghost accepts layer bit 1 and the box below is on bit 2; 1 & 2 is 0, so they do not
    // touch.
    ghost.node().Get<Collider>().collidesWith = 1;
    Wait(3);
    // Each height is the surface plus half a crate: 1 + 0.5 in the cup, 0 + 0.5 on the edge, and 2
    // + 0.5 on the ball, whose radius of 0.5 is scaled by 4.
    EXPECT_THAT(inCup.node().position(), IsAt(0, 1.5, 0.05));
    EXPECT_THAT(onEdge.node().position(), IsAt(10, 0.5, 0.05));
    EXPECT_THAT(onBall.node().position(), IsAt(20, 2.5, 0.05));
    EXPECT_LT(ghost.node().position().y, -10);
}

TEST_F(PhysicsTest, ATargetJointPullsItsAnchorUnderAScaledMirroredTurnedParent) {
    Node& parent = NodeAt({3, 4});
    // The negative x scale mirrors the parent and so reverses the sense of turning beneath it. The
    // anchor must pass through scale, mirror and turn to meet a target given in world space.
    parent.setLocalScale({-2, 2, 2});
    parent.setLocalEuler({0, 0, 40});
    Node& part = FloatingCrate({0, 0}, &parent).node();
    part.setPosition({0, 0, 7});
    auto& joint = part.Add<TargetJoint>();
    joint.anchor = {0.4f, 0.2f};
    joint.target = {5, -3};
    Wait(3);
    EXPECT_THAT(joint.worldAnchor(), IsAt(5, -3, 0.02));
    EXPECT_NEAR(part.position().z, 7, 1e-4);

    // While disabled, the joint must ignore the new target; once enabled, it must take up the
    // value set in the meantime.
    joint.setEnabled(false);
    joint.target = {0, 0};
    Wait(1);
    EXPECT_THAT(joint.worldAnchor(), IsAt(5, -3, 0.2));
    joint.setEnabled(true);
    Wait(3);
    EXPECT_THAT(joint.worldAnchor(), IsAt(0, 0, 0.02));
}

TEST_F(PhysicsTest, TheForceLimitAndTheMassDecideWhatASpringCanLift) {
    // The joint's default force limit lies between the weights of these two: 100 is held in place,
    // 104 sinks.
    Body &light = Crate({0, 0}), &heavy = Crate({5, 0});
    light.mass = 100;
    heavy.mass = 104;
    for (Body* body : {&light, &heavy}) body->node().Add<TargetJoint>();
    Wait(5);
    EXPECT_THAT(light.node().position(), IsAt(0, 0, 0.2));
    EXPECT_LT(heavy.node().position().y, -1);
}

TEST_F(PhysicsTest, AScriptTeleportsABodyAndOnlyAnAutomaticTargetFollows) {
    Node& part = FloatingCrate({0, 0}).node();
    auto& joint = part.Add<TargetJoint>();
    Wait(1);
    part.setPosition({4, 4, 0});
    part.setEuler({0, 0, 200});
    Wait(1);
    EXPECT_THAT(part.position(), IsAt(4, 4, 0.001));
    EXPECT_NEAR(part.euler().z, 200, 0.01);

    // The earlier move took the automatic target along. From here the target stays at (4, 4), so
    // the same kind of move is pulled back.
    joint.autoTarget = false;
    part.setPosition({-4, 0, 0});
    Wait(2);
    EXPECT_THAT(part.position(), IsAt(4, 4, 0.02));
}

TEST_F(PhysicsTest, AHingeStopsAtItsLimitAndLetsGoOfADestroyedBody) {
    Body& post = Crate({0, 0});
    post.type = BodyType::Static;
    Node& arm = Crate({2, 0}).node();
    auto& hinge = arm.Add<HingeJoint>();
    hinge.connectedBody = post;
    // Puts the hinge at (2 - 2, 0), the centre of the post. Gravity then swings the arm clockwise
    // until -30 degrees, which reads back as 330.
    hinge.anchor = {-2, 0};
    hinge.useLimits = true;
    hinge.minAngle = -30;
    Wait(2);
    EXPECT_NEAR(arm.euler().z, 330, 2.5);
    EXPECT_THAT(hinge.worldAnchor(), IsAt(0, 0, 0.01));
    Destroy(post.node());
    Wait(2);
    EXPECT_LT(arm.position().y, -10);
}

TEST_F(PhysicsTest, PartsOfABodyCanBeDestroyedInAnyOrder) {
    // Starts sorted, so that next_permutation goes through all 120 orders before it reports that
    // none is left.
    std::array order{0, 1, 2, 3, 4};
    do {
        // The crates are 0.9 apart and 1 wide, so there is a contact between them as well as the
        // hinge while parts vanish.
        Body &body = Crate({0, 0}), &other = Crate({0.9f, 0});
        Node& node = body.node();
        auto& hinge = node.Add<HingeJoint>();
        hinge.connectedBody = other;
        const std::array<Component*, 5> parts{&body, &other, &hinge, &node.Add<TargetJoint>(),
                                              &node.Get<Collider>()};
        // Fetched now because the body it is reached through is destroyed in the loop.
        Node& otherNode = other.node();
        for (const int next : order) {
            Step(2);
            DestroyNow(*parts[next]);
        }
        const Vec3 left = node.position();
        Step(2);
        ASSERT_EQ(node.position(), left);
        DestroyNow(node);
        DestroyNow(otherNode);
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(PhysicsTest, ATriggerReportsOnceEachWayAndMayBeDestroyedByItsListener) {
    auto& star = NodeAt({0, 0}).Add<CircleCollider>();
    star.isTrigger = true;
    auto& thread = NodeAt({0, 0}).Add<EdgeCollider>();
    std::string events;
    star.triggerEntered.Subscribe(
        star, [&](Collider& other) { events += &other == &thread ? "in " : "? "; });
    star.triggerExited.Subscribe(star, [&](Collider&) {
        events += "out";
        DestroyNow(star.node());
    });
    // The circle's radius is 0.5: the line starts outside, enters at 0.4, stays in at 0 without a
    // second report, and leaves at -2. The last value crosses the place where the destroyed circle
    // was and must report nothing.
    for (const float y : {2.f, 0.4f, 0.f, -2.f, 0.f}) {
        thread.points = {{-5, y}, {5, y}};
        Step(3);
    }
    EXPECT_EQ(events, "in out");
}

TEST_F(PhysicsTest, ClosestPointsFollowTheCurrentPoseAndShape) {
    Node& node = NodeAt({10, 0});
    node.setLocalScale(2);
    auto& polygon = node.Add<PolygonCollider>();
    polygon.points = cup;
    // Scaled by 2 about x = 10, the hollow spans x from 8 to 12, so the nearest wall is at 12. A
    // filled-in cup would return the point itself.
    EXPECT_THAT(polygon.ClosestPoint({11, 5}), IsAt(12, 5, 1e-5));
    EXPECT_TRUE(polygon.Contains({13, 5}));
    EXPECT_THAT(node.Add<CircleCollider>().ClosestPoint({10, 9}), IsAt(10, 1, 1e-5));

    auto& edge = node.Add<EdgeCollider>();
    // An edge that has not been given points returns the query unchanged.
    EXPECT_THAT(edge.ClosestPoint({1, 2}), IsAt(1, 2, 0));
    edge.points = {{0, 0}, {0, 0}, {2, 0}, {2, 2}};
    edge.offset = {-5, 0};
    // In the world the edge runs from (0, 0) to (4, 0) and up to (4, 4). The floor is 1.8 away and
    // the wall 2.1, so the floor wins.
    EXPECT_THAT(edge.ClosestPoint({1.9f, 1.8f}), IsAt(1.9, 0, 1e-5));
}

TEST_F(PhysicsTest, DrawingSeesEvenMotionAndLeavesNoTrace) {
    std::vector<Vec4> ends;
    for (const bool drawn : {false, true}) {
        KillAndRelaunch();
        Body& body = Crate({0, 0});
        body.gravityScale = 0;
        body.velocity = {6, 0};
        body.angularVelocity = 77;
        std::vector<float> seen;
        const std::function<void()> draw = [&] { seen.push_back(body.node().position().x); };
        for (int frame = 0; frame < 200; ++frame) runtime().Step(1.f / 60, drawn ? draw : nullptr);
        // 6 units a second at 60 frames a second is 0.1 a frame. The undrawn run records nothing,
        // so this loop is empty for it.
        for (std::size_t i = 3; i < seen.size(); ++i) ASSERT_NEAR(seen[i] - seen[i - 1], 0.1, 1e-3);
        ends.emplace_back(body.node().position(), body.node().rotation().z);
    }
    // Compared exactly: reading poses while drawing must not alter the simulation by even a
    // rounding error.
    EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(PhysicsTest, DegenerateShapesAndValuesAreHarmless) {
    Node& node = FloatingCrate({0, 0}).node();
    // The first outline has no area and a repeated point; the second crosses itself.
    node.Add<PolygonCollider>().points = {{0, 0}, {1, 0}, {2, 0}, {2, 0}};
    node.Add<PolygonCollider>().points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    node.Add<TargetJoint>().target = {NAN, 0};
    node.Add<TargetJoint>().frequency = 0;
    for (const float scale : {1.f, 0.011f, 0.f, 1.f}) {
        node.setLocalScale(scale);
        Step(3);
    }
    EXPECT_THAT(node.position(), IsAt(0, 0, 0.001));
}

TEST(ConvexPieces, CoverAJaggedOutlineWithConvexPolygons) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const auto area = [&](const std::vector<Vec2>& polygon) {
        float sum = cross(polygon.back(), polygon.front());
        for (std::size_t i = 1; i < polygon.size(); ++i) sum += cross(polygon[i - 1], polygon[i]);
        return sum / 2;
    };
    std::vector<Vec2> outline;
    // 40 steps of -9 degrees make one clockwise turn, with a notch down to radius 1 at every
    // seventh point.
    for (int i = 0; i < 40; ++i) outline.push_back(Rotated({i % 7 ? 3 : 1, 0}, -9.f * float(i)));

    float covered = 0;
    for (const auto& piece : ConvexPieces(outline, 8)) {
        const std::size_t n = piece.size();
        EXPECT_LE(n, 8u);
        for (std::size_t i = 0; i < n; ++i) {
            // No corner may turn clockwise; three points in a line give 0 and are allowed.
            EXPECT_GE(cross(piece[(i + 1) % n] - piece[i], piece[(i + 2) % n] - piece[i]), 0);
        }
        covered += area(piece);
    }
    // The pieces run counter-clockwise and have positive areas, while the clockwise outline's is
    // negative, hence the sign.
    EXPECT_NEAR(covered, -area(outline), 1e-3);
}

}  // namespace
