/*
 * Draws lines with a simulated pointer and checks the points they end up with, in world units. The
 * spawner makes each line from a template: the spine gathers and trims the points, and the line
 * renderer holds what is drawn. The first step brings the active line into being, so tests change
 * the config and the prototype before it. Pointer positions are given in units and turned into
 * pixels by OnScreen.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sewing/line/LineConfig.h"
#include "sewing/line/LinePainterRenderer.h"
#include "sewing/line/LinePainterSpine.h"
#include "sewing/line/Polyline.h"
#include "sewing/line/drawing/DrawingFrame.h"
#include "sewing/line/drawing/LinePainterSpawner.h"
#include "sewing/line/drawing/UICamera.h"
#include "support/SceneDriver.h"

namespace Line {
namespace {

// Compares x and y alone, to within a hundredth of a unit; a third coordinate is dropped.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

/// A spawner of lines, seen at 64 pixels to a unit.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Node& view = Node::Create("Camera");
        view.setPosition({0, 0, -10});
        view.Add<Utils::UICamera>().camera = view.Add<Camera>();

        Node& line = Node::CreateTemplate("Line");
        line.Add<EdgeCollider>().isTrigger = true;
        line.Add<LineRenderer>();
        spawner.linePrefab = line.Add<LinePainter>();
        line.Add<LinePainterSpine>();
        line.Add<LinePainterRenderer>();
        spawner.camera = view.Get<Camera>();
    }

    // Units count from the middle of a screen of 1080 by 1920: (2.5, 0) becomes the pixel (700,
    // 960).
    static Vec2 OnScreen(float x, float y) { return Vec2(540, 960) + Vec2(x, y) * 64.f; }
    LinePainterSpine& Prototype() { return spawner.linePrefab->node().Get<LinePainterSpine>(); }

    // Must stay the first member, because the initialisers below create nodes in its scene.
    Testing::SceneDriver scene;
    LineConfig& config = Node::Create("Config").Add<LineConfig>();
    LinePainterSpawner& spawner = Node::Create("Spawner").Add<LinePainterSpawner>();
};

TEST_F(Drawing, LineFollowsThePointerInEqualSegmentsAndTrimsItsOldEnd) {
    config.isDirectlyDraw = true;
    Prototype().maxLength = 3;
    scene.Step();
    const LinePainterSpine& spine = *spawner.activeLine->lineSpine;

    scene.PressAt(OnScreen(0, 0));
    // Whole segments of 1 are laid first and the rest follows the pointer, so 2.5 gives the points
    // 0, 1, 2 and 2.5.
    scene.MoveTo(OnScreen(2.5f, 0));
    EXPECT_THAT(spine.points,
                testing::ElementsAre(IsAt(0, 0), IsAt(1, 0), IsAt(2, 0), IsAt(2.5, 0)));

    // With 3 as the greatest length, the start moves to 4.25 - 3 = 1.25. The trimming cuts through
    // a segment and does not wait for a whole one.
    scene.MoveTo(OnScreen(4.25f, 0));
    EXPECT_THAT(spine.points.front(), IsAt(1.25, 0));
    EXPECT_NEAR(PolylineLength(spine.node().Get<LineRenderer>().points), 3, 0.01);
    EXPECT_THAT(spine.GetClosestPoint({3, 5}), IsAt(3, 0));
}

TEST_F(Drawing, FinishedLineStaysUntilTheNextBegins) {
    config.isDirectlyDraw = true;
    scene.Step();
    // The reference tests false once its line is destroyed, which is how the end of the old line
    // is seen below.
    const Ref<LinePainter> first = spawner.activeLine;
    scene.Drag(OnScreen(0, 0), OnScreen(3, 0));
    scene.Step(3);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->CanDraw);

    scene.PressAt(OnScreen(0, 2));
    EXPECT_FALSE(first);
    EXPECT_EQ(spawner.node().children().size(), 1);
}

TEST_F(Drawing, TouchPadCarriesTheFingerOverAndClampsItToItsBorder) {
    Node& canvas = Node::CreateTemplate("Pad");
    canvas.Add<Canvas>();
    canvas.Add<Utils::UICameraSetter>();
    auto& pad = canvas.Add<Line::UI::DrawingFrame>();
    CreateRect(canvas, "Sheet", {1080, 1920}).node().Add<Image>();
    // The finger's frame reaches 2 units to each side of a point 10 units below the middle (640 /
    // 64). The painter's frame is twice as large and sits in the middle, so movements are doubled.
    pad.fingerFrame = CreateRect(canvas, "Finger", {256, 256}, {0, -640});
    pad.painterFrame = CreateRect(canvas, "Painter", {512, 512});
    pad.pulseFrame = CreateRect(pad.fingerFrame->node(), "Pulse").node().Add<Image>();
    canvas.SetParent(nullptr);
    scene.Step(2);
    const Ref<LinePainter> line = spawner.activeLine;

    // A press outside the finger's frame draws nothing and does not use up the waiting line.
    scene.Drag(OnScreen(0, 5), OnScreen(2, 5));
    EXPECT_TRUE(line->lineSpine->points.empty());
    EXPECT_EQ(spawner.activeLine, line);

    // The start lies (-1, 0) from the finger frame's middle and doubles to (-2, 0). The end lies
    // (6, 1) from it, is held at the border as (2, 1), and doubles to (4, 2).
    scene.Drag(OnScreen(-1, -10), OnScreen(6, -9));
    EXPECT_THAT(line->lineSpine->points.front(), IsAt(-2, 0));
    EXPECT_THAT(line->lineSpine->points.back(), IsAt(4, 2));
    EXPECT_EQ(spawner.prevLine, line);
}

TEST_F(Drawing, SmoothingKeepsEveryPointAndAddsByItsMode) {
    LinePainterSpine& spine = Prototype();
    spine.points = {{0, 0, 0}, {1, 0, 0}, {1, 0.25f, 0}};
    // Mode 0 adds nothing to the 3 points. Mode 1 cuts both segments into 4, which makes 2 * 4 + 1
    // = 9. Mode 2 gives 8 for the same points.
    for (const auto& [mode, count] : {std::pair(0, 3), {1, 9}, {2, 8}}) {
        config.smoothType = mode;
        const auto smooth = spine.CalcSmoothPoints(4);
        EXPECT_THAT(smooth, testing::SizeIs(count)) << mode;
        EXPECT_THAT(smooth, testing::IsSupersetOf(spine.points)) << mode;
    }
    EXPECT_EQ(LinePainterSmoothener::CalcSmoothParams(15).smooth, 5);
    EXPECT_FLOAT_EQ(LinePainterSmoothener::CalcSmoothParams(65).segmentLength, 5.5f);
    EXPECT_EQ(LinePainterSmoothener::CalcSmoothParams(500).smooth, 10);
}

}  // namespace
}  // namespace Line
