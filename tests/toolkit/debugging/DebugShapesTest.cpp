/*
 * Draws debug shapes and inspects the recorded line segments and faces instead of an image. The
 * recordings last for one frame, so a test that draws several times steps the game in between.
 * Corners are compared by their absolute coordinates where the order of drawing does not matter.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/DebugDraw.h"
#include "engine/render/RenderSettings.h"
#include "support/SceneDriver.h"
#include "toolkit/debugging/DebugDrawUtils.h"
#include "toolkit/debugging/GizmosUtils.h"

namespace VelmarTools {
namespace {

struct DebugShapes : testing::Test {
    // The driver is a member and therefore exists before this body runs, so the setting is made on
    // top of its start-up.
    DebugShapes() { RenderSettings::current().debugLines = true; }

    Testing::SceneDriver game;
    const Vec3 forward{0, 0, 1};
};

TEST_F(DebugShapes, ACircleIsAClosedPolygonOfEnoughSides) {
    struct Case {
        float radius, sectionLength;
        std::size_t sides;
    };
    // A circumference of 6.28 needs 7 sections of length 1. One of 0.63 would need a single
    // section and is raised to 3, the fewest sides of a polygon. A section length of 0 must not be
    // divided by and gives 3 too.
    for (const auto& [radius, sectionLength, sides] : {Case{1, 1, 7}, {0.1f, 1, 3}, {1, 0, 3}}) {
        game.Step();
        DebugDrawUtils::DrawCircle({}, forward, radius, Color::red, sectionLength);
        const auto lines = DebugDraw::segments();
        ASSERT_EQ(lines.size(), sides);
        EXPECT_EQ(lines.front().from, Vec3(-radius, 0, 0));
        EXPECT_LT(lines.front().to.y, 0);
        // Rounding in the angles keeps the last point from matching the first exactly, hence the
        // tolerance.
        EXPECT_LT(glm::distance(lines.back().to, lines.front().from), 1e-5f);
    }
}

TEST_F(DebugShapes, ABoxFacesItsNormal) {
    // The up direction leans out of the box's plane. The corners still have z = 0 and the full
    // half sizes 2 and 1, so only its part within the plane counts.
    DebugDrawUtils::DrawBox({}, {4, 2}, forward, {0, 1, 1}, Color::red);
    ASSERT_EQ(DebugDraw::segments().size(), 4U);
    EXPECT_EQ(DebugDraw::segments()[0].from, Vec3(-2, 1, 0));
    EXPECT_EQ(DebugDraw::segments()[3].to, Vec3(2, -1, 0));
}

TEST_F(DebugShapes, AWireCubeHasEachEdgeOnce) {
    GizmosUtils::DrawWireCube({}, {2, 4, 6}, Color::red);
    std::set<std::array<float, 3>> middles;
    for (const auto& line : DebugDraw::segments()) {
        EXPECT_EQ(glm::abs(line.from), Vec3(1, 2, 3));
        const Vec3 middle = (line.from + line.to) / 2.f;
        // The twelve edges of a box have different middles, so an edge drawn twice fails at the
        // insertion.
        EXPECT_TRUE(middles.insert({middle.x, middle.y, middle.z}).second);
    }
    EXPECT_EQ(middles.size(), 12U);
}

TEST_F(DebugShapes, AnUprightBeamIsSolidForOneFrame) {
    // The beam is parallel to the up axis, where a cross product with that axis gives no sideways
    // direction. Its corners must still lie 1 unit out on x and z.
    GizmosUtils::DrawLine({0, -3, 0}, {0, 3, 0}, 2, Color::red);
    ASSERT_EQ(DebugDraw::faces().size(), 12U);
    for (const auto& face : DebugDraw::faces()) {
        EXPECT_LT(glm::distance(glm::abs(face.corners[0]), Vec3(1, 3, 1)), 1e-5f);
    }
    game.Step();
    EXPECT_TRUE(DebugDraw::faces().empty());
}

}  // namespace
}  // namespace VelmarTools
