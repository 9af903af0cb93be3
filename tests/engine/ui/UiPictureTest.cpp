/*
 * Renders the interface to a bitmap and checks the red channel at chosen places, to test fills,
 * clipping, transparency and the look of a pressed button. RedAt captures a new picture at each
 * call, so a test can change the scene between two calls. The images are white over black: 255
 * means covered, 0 means empty.
 */
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "support/UiFixture.h"

namespace Engine {
namespace {

struct UiPicture : UiFixture {
    UiPicture() { Node::Create("Camera").Add<Camera>().node().setPosition({0, 0, -10}); }

    /// The brightness over black at each place, given in units from the middle of the screen.
    std::vector<int> RedAt(std::initializer_list<Vec2i> places) {
        const Bitmap picture = game.renderer().Capture(1080, 1920);
        std::vector<int> reds;
        for (const Vec2i& place : places)
            reds.push_back(picture.at(540 + place.x, 960 + place.y).r);
        return reds;
    }
};

using testing::ElementsAre;

// Allows for rounding: half of 255 is 127.5, which no channel value can match exactly.
MATCHER_P(About, value, "") {
    return std::abs(arg - value) <= 2;
}

TEST_F(UiPicture, FillsCoverTheirShare) {
    auto& image = CreateUi<Image>(screen, "Fill", {400, 400});
    image.type = ImageType::Filled;
    image.fillAmount = 0.7f;
    // The corners, clockwise from the top right.
    const std::pair<FillMethod, std::vector<int>> cases[] = {
        {FillMethod::FromLeft, {0, 0, 255, 255}},
        {FillMethod::FromTop, {255, 0, 0, 255}},
        {FillMethod::Clockwise, {255, 255, 255, 0}},
        {FillMethod::CounterClockwise, {0, 255, 255, 255}}};
    // The places lie 10 inside the edges. A straight fill of 0.7 ends 80 past the middle, short of
    // the far corners. A round one starts at the top and covers 252 degrees, which takes in the
    // corners at 45, 135 and 225 but not the one at 315.
    for (const auto& [method, expected] : cases) {
        image.fillMethod = method;
        EXPECT_EQ(RedAt({{190, 190}, {190, -190}, {-190, -190}, {-190, 190}}), expected);
    }
}

TEST_F(UiPicture, MasksAndGroupsReachNestedCanvasesAsTheyShould) {
    Node& panel = CreateUi<ClipMask>(screen, "Panel", {200, 200}).node();
    panel.Add<InputGroup>().alpha = 0.5f;
    auto& nested = CreateUi<Image>(panel, "Wide", {600, 100}).node().Add<Canvas>();
    // 200 is inside the wide image but outside the panel, which ends at 100.
    EXPECT_THAT(RedAt({{0, 0}, {200, 0}}), ElementsAre(About(128), 0));
    nested.overrideSorting = true;
    // Sorting by itself frees the nested canvas from the panel's clipping, but not from its alpha.
    EXPECT_THAT(RedAt({{0, 0}, {200, 0}}), ElementsAre(About(128), About(128)));
}

TEST_F(UiPicture, APressedButtonSinksAndAWorldCanvasStandsInTheWorld) {
    auto& world = Canvas::CreateInWorld(Node::Create("Toy"), "World", {64, 64});
    world.node().setPosition({0, 5, 0});
    CreateUi<Image>(world.node(), "Tag").rectTransform().Stretch();
    AddButton(screen, "Play");
    // 98 is just inside the button's edge. The world canvas shows 320 above the middle, for 5
    // world units, and is 64 wide, so 40 to the side is already past it.
    EXPECT_THAT(RedAt({{0, 0}, {98, 0}, {0, 320}, {40, 320}}), ElementsAre(255, 255, 255, 0));

    game.PressAt({540, 960});
    game.Wait(0.2f);
    // Once pressed, the button is darker and has shrunk enough to uncover the place near its edge.
    EXPECT_THAT(RedAt({{0, 0}, {98, 0}}), ElementsAre(About(224), 0));
}

}  // namespace
}  // namespace Engine
