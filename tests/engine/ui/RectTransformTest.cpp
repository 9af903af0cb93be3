/*
 * Checks how anchored rectangles turn into positions when the window, the parent's size or the
 * parent itself changes. An anchor is a fraction of the parent's rectangle, and the anchored
 * position is the offset from that point, so the tests change one side and work out the other.
 * World positions count from the bottom left of the screen.
 */
#include "support/UiFixture.h"

namespace Engine {
namespace {

using Rects = UiFixture;

TEST_F(Rects, AnchorsAndClicksFollowTheScreen) {
    auto& corner = AddButton(screen, "Corner").rectTransform();
    corner.Place({1, 1}, {-150, -100}, {200, 100});
    const auto& inset = CreateRect(screen, "Inset").Stretch({10, 20}, {30, 40});

    const struct {
        Vec2i window;
        Vec2 canvas, pixel;
    } cases[] = {{{540, 960}, {1080, 1920}, {465, 910}},
                 {{1080, 2340}, {1080, 2340}, {930, 2240}},
                 {{1280, 720}, {1080, 1920}, {348.75f, 682.5f}}};
    for (const auto& [window, canvas, pixel] : cases) {
        game.Resize(window.x, window.y);
        EXPECT_THAT(inset.size(), IsAt(canvas.x - 40, canvas.y - 60));
        EXPECT_THAT(corner.worldCenter(), IsAt(pixel.x, pixel.y));
        game.TapAt(pixel);
    }
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Rects, MovingTheNodeMovesTheAnchoredPosition) {
    auto& parent = CreateRect(screen, "Parent", {400, 400});
    auto& child = CreateRect(parent.node(), "Child").Place({0, 1}, {10, -10}, {50, 50});

    Tweens::LocalMove(child.node(), {0, 0, 0}, 0.1f);
    game.Wait(0.2f);
    // The move left the child 200 right of and 200 below its anchor, the parent's top left corner.
    // Widening the parent shifts that corner to -300, and the child goes along to -100.
    parent.setSize({600, 400});
    EXPECT_THAT(child.node().localPosition(), IsAt(-100, 0));
    EXPECT_THAT(child.anchoredPosition(), IsAt(200, -200));

    Tweens::AnchoredMove(child, {0, 0}, 0.1f);
    game.Wait(0.2f);
    EXPECT_THAT(child.node().position(), IsAt(240, 1160));
}

TEST_F(Rects, ANewParentKeepsEitherTheAnchoringOrTheWorldPosition) {
    auto& original = RectOf(Node::CreateTemplate("Banner")).Stretch();
    CreateRect(original.node(), "Pin").Place({1, 0}, {-10, 10}, {20, 20});
    auto& panel = CreateRect(screen, "Panel", {400, 200});

    Node& pin = *Instantiate(original, &panel.node()).node().FindChild("Pin");
    EXPECT_THAT(pin.position(), IsAt(730, 870));

    panel.setAnchoredPosition({100, 0});
    pin.SetParent(&screen, Keep::WorldPose);
    game.Step();
    EXPECT_THAT(pin.position(), IsAt(830, 870));
    // The world position stays, so the offset is worked out anew from the screen's bottom right
    // corner: 830 - 1080 = -250.
    EXPECT_THAT(RectOf(pin).anchoredPosition(), IsAt(-250, 870));

    pin.SetParent(&panel.node(), Keep::LocalPose);
    game.Step();
    // Now the offset stays and is applied to the panel's bottom right corner at (840, 860).
    EXPECT_THAT(pin.position(), IsAt(590, 1730));
}

}  // namespace
}  // namespace Engine
