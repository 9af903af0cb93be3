/*
 * Checks how rects adapt to the screen: margins from the safe area or the device model, offsets
 * that clear the notch, scaling to fit a parent, and placement renewed each frame. Tests change
 * the simulated screen or device, usually step a frame, and then compare sizes and corners. Canvas
 * units and pixels differ once the window is resized, so both appear among the expected values.
 */
#include "engine/host/Device.h"
#include "support/UiFixture.h"
#include "toolkit/UI/layout/DisablableLayoutElement.h"
#include "toolkit/UI/layout/FillParentRect.h"
#include "toolkit/UI/layout/LayoutFixers.h"
#include "toolkit/UI/layout/NotchRects.h"
#include "toolkit/UI/layout/ScreenSettings.h"

namespace VelmarTools {
namespace {

using ScreenLayout = UiFixture;

TEST_F(ScreenLayout, MarginsRoundToEvenAndKnownModelsOverrideTheTop) {
    // Halves go to the even neighbour: 43.5 becomes 44 at the top, 42.5 becomes 42 at the bottom
    // and 1.5 becomes 2 on the left. The right margin is 1080 - 1070 = 10.
    Screen::setSafeArea(Rect::FromMinMax({1.5f, 42.5f}, {1070, 1920 - 43.5f}));
    EXPECT_EQ(ScreenSettings::margins(), (ScreenMargins{44, 42, 2, 10}));
    Device::facts().model = "iPhone12,8";
    EXPECT_EQ(ScreenSettings::margins(), (ScreenMargins{90, 42, 2, 10}));
}

TEST_F(ScreenLayout, RectsKeepClearOfTheNotch) {
    auto& safe = RectOf(CreateUi<SafeRect>(screen, "Safe").node());
    auto& strip = RectOf(CreateUi<NotchRect>(screen, "Strip").node());
    auto& shifted = RectOf(CreateUi<TopShiftForNotch>(screen, "Shifted").node());
    Device::facts().model = "iPhone12,8";
    // At half size, the top margin of 90 pixels is 180 canvas units, and the strip's lower edge
    // lies at 960 - 90 = 870 pixels.
    game.Resize(540, 960);
    EXPECT_THAT(strip.size(), IsAt(1080, 180));
    EXPECT_THAT(strip.worldCorners()[0], IsAt(0, 870));
    EXPECT_THAT(shifted.worldCorners()[2], IsAt(540, 870));

    // The same inset of 180 moves to whichever side holds the notch: top, bottom, left, then
    // right.
    const std::tuple<ScreenOrientation, Vec2, Vec2> cases[] = {
        {ScreenOrientation::Portrait, {0, 0}, {0, -180}},
        {ScreenOrientation::PortraitUpsideDown, {0, 180}, {0, 0}},
        {ScreenOrientation::LandscapeLeft, {180, 0}, {0, 0}},
        {ScreenOrientation::LandscapeRight, {0, 0}, {-180, 0}}};
    for (const auto& [orientation, min, max] : cases) {
        Screen::setOrientation(orientation);
        game.Step();
        EXPECT_THAT(safe.offsetMin(), IsAt(min.x, min.y));
        EXPECT_THAT(safe.offsetMax(), IsAt(max.x, max.y));
    }

    // A screen without height gives no usable ratio, and the offsets must fall back to zero.
    Screen::setSize(540, 0);
    game.Step();
    for (const auto* rect : {&safe, &shifted}) EXPECT_THAT(rect->offsetMax(), IsAt(0, 0));
}

TEST_F(ScreenLayout, ScalesDownOnlyWhatDoesNotFit) {
    Node& parent = CreateRect(screen, "Parent", {400, 400}).node();
    // A height of 800 in 400 gives 0.5. In the third case the centre is 50 from the parent's edge
    // while half the width is 200, hence 0.25. An empty rect on the edge keeps its full scale.
    const std::tuple<Vec2, Vec2, float> cases[] = {{{100, 800}, {0, 0}, 0.5f},
                                                   {{100, 100}, {0, 0}, 1},
                                                   {{400, 100}, {-150, 0}, 0.25f},
                                                   {{0, 0}, {200, 0}, 1}};
    for (const auto& [size, position, scale] : cases) {
        const auto& child = CreateUi<ScaleDownToFitInParent>(parent, "Child", size, position);
        EXPECT_EQ(child.node().localScale(), Vec3(scale));
    }
}

TEST_F(ScreenLayout, RectsAreKeptInPlaceFromFrameToFrame) {
    auto& filling = *CreateUi<FillParentRectAlways>(screen, "Filling").rect;
    // Shrunk into a corner first, so only the per-frame update can restore the full size.
    filling.Place({0, 0}, {5, 5}, {10, 10});
    auto& turning = CreateUi<OrientationFromRect>(screen, "Turning");
    // Hung from the top left corner, it lies at x = 100 and y = 1920 - 200 = 1720.
    turning.vertical = CreateRect(screen, "Tall").Place({0, 1}, {100, -200}, {30, 60});
    turning.horizontal = CreateRect(screen, "Wide", {60, 30});
    game.Step();
    EXPECT_THAT(filling.size(), IsAt(1080, 1920));
    EXPECT_THAT(turning.node().position(), IsAt(100, 1720));
    Screen::setSize(1920, 1080);
    game.Step();
    EXPECT_THAT(RectOf(turning.node()).size(), IsAt(60, 30));
}

TEST_F(ScreenLayout, AnUpdaterOnTheGroupItselfSettlesItAtOnce) {
    Node& row = CreateUi<RowLayout>(screen, "Row").node();
    Node& first = CreateRect(row, "First").node();
    CreateRect(row, "Second");
    CreateUi<DisablableLayoutElement>(row, "Hidden").SetShown(false);
    // No frame is stepped afterwards, so adding the updater must itself settle the row. The hidden
    // element takes no room: two places 100 apart start at -50, while a third would push the first
    // to -100.
    row.Add<NestedLayoutsUpdater>();
    EXPECT_THAT(first.localPosition(), IsAt(-50, 0));
}

}  // namespace
}  // namespace VelmarTools
