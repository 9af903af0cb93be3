/*
 * Lays the game out on screens of several shapes, with and without a banner, and measures where
 * things really end up. One suite walks through the windows and wants buttons and panels inside
 * the free area and apart from each other, the other wants the bottom row of buttons below the
 * mat. Both move through the game by pressing its buttons, so the order of the steps matters: each
 * check relies on the screen that the step before has opened.
 */
#include <gtest/gtest.h>

#include "content/screens/Shortcuts.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/windows/BrovaSpecialLevelWindow.h"
#include "sewing/level/SewingCamera.h"
#include "support/ScreenShape.h"

namespace Testing {
namespace {

using namespace Brova;

using Shape = ScreenShape;

// The parameters are the shape of the screen and whether the banner is up.
class ScreenShapes : public testing::TestWithParam<std::tuple<Shape, bool>> {
protected:
    /// Every button that can be reached, and every panel, is in the free part of the screen, and
    /// the buttons keep clear of one another.
    void Check(const char* screen) {
        SCOPED_TRACE(screen);
        // Gives windows time to finish moving in before they are measured.
        game.Wait(1.5f);
        Rect free = Screen::safeArea();
        for (const Image* image : Scene::current().FindAll<Image>()) {
            if (image->node().name != "Banner") continue;
            // The free area begins at the top edge of the banner, with one pixel of slack. Screen
            // y grows upwards.
            free = Rect::FromMinMax({0, OnScreen(*image).max().y - 1}, free.max());
        }
        const auto expectInside = [&](const UiComponent& piece) {
            // Two opposite corners are enough for an upright rectangle.
            const Rect area = OnScreen(piece);
            EXPECT_TRUE(free.Contains(area.min()) && free.Contains(area.max()))
                << piece.node().path();
        };

        std::vector<const Button*> reachable;
        for (const Button* button : Scene::current().FindAll<Button>()) {
            // A button counts as covered when its centre hits something that belongs to no button.
            // If it hits another button instead, it is kept, so that the overlap is reported
            // below.
            const Node* hit = EventSystem::Raycast(OnScreen(*button).center());
            if (hit && !hit->FindInParents<Button>()) continue;  // Under a window.
            expectInside(*button);
            // Comparing with the earlier buttons only takes each pair once.
            for (const Button* other : reachable) {
                EXPECT_FALSE(OnScreen(*button).Overlaps(OnScreen(*other)))
                    << button->node().path() << " and " << other->node().path();
            }
            reachable.push_back(button);
        }
        // Without this the test would pass on a screen where every button was skipped.
        EXPECT_FALSE(reachable.empty());

        for (const Image* image : Scene::current().FindAll<Image>()) {
            if (image->node().name == "Panel") expectInside(*image);
        }
    }

    GameDriver game;
};

TEST_P(ScreenShapes, NothingOverlapsOrLeavesTheSafeArea) {
    const auto [shape, withBanner] = GetParam();
    shape.ApplyTo(game);
    // The level jumped to is 5, which is past 0 and short of 99, so the one number turns the
    // banner on or off.
    game.config().showBannerAfterLevel = withBanner ? 0 : 99;
    // With no delays the skip button and the popup hint are already there when the level is
    // measured, which makes it as crowded as it gets.
    game.config().showSkipLevelAfterSeconds = 0;
    game.config().popupHintStartDelay = 0;
    game.config().buttonTighting = true;
    game.JumpToLevel(5);
    ASSERT_EQ(game.Sees("Banner"), withBanner);

    Check("menu");
    game.Press("Settings");
    Check("settings");
    game.Press("Privacy");
    // Closes the privacy text first and then the settings beneath it, to get back to the menu.
    game.Press("Got it");
    game.Press("Close");
    game.TapToPlay();
    Check("level");
    // Returns to the menu, because EndLevelWith begins by tapping to play.
    Router().OnRestartPressed();
    EndLevelWith(game, 2);
    Check("win");
    game.Press("Replay");
    EndLevelWith(game, 0);
    Check("lose");
    Router().Show<BrovaSpecialLevelWindow>();
    Check("bonus offer");
    Router().ShowTimeIsUpWindow({});
    Check("time is up");
    Router().ShowGetCoinsWindow();
    Check("get coins");
}

const Shape shapes[] = {{"Classic", {1080, 1920}, 0, 0},
                        {"SmallWithNotch", {540, 960}, 44, 24},
                        {"TallWithNotch", {1080, 2520}, 130, 60}};

INSTANTIATE_TEST_SUITE_P(, ScreenShapes,
                         testing::Combine(testing::ValuesIn(shapes), testing::Bool()),
                         [](const auto& info) {
                             // Gives six tests with names such as ClassicAndBanner. Test names may
                             // hold only letters, digits and underscores, so the names of the
                             // shapes must keep to these.
                             return std::get<0>(info.param).name +
                                    std::string(std::get<1>(info.param) ? "AndBanner" : "");
                         });

// Takes the same two parameters, but its shapes are those of phones by ratio.
class MatShapes : public testing::TestWithParam<std::tuple<Shape, bool>> {
protected:
    /// The bottom row of buttons lies wholly below the level's mat.
    void Check(const char* screen) {
        SCOPED_TRACE(screen);
        game.Wait(1.5f);
        const Camera& camera = Sewing::SewingCamera::instance->node().Get<Camera>();
        // Every background's mat, with its border, about the level's middle.
        const Vec2 half = Vec2(528, 720) / layoutUnitsPerWorldUnit;
        // Projects the lower left corner, of which only the height is used.
        const float matBottom = camera.WorldToScreen(Vec3(-half, 0)).y;
        int seen = 0;
        for (const Button* button : Scene::current().FindAll<Button>()) {
            // Buttons that are switched off keep their old place and would spoil the comparison.
            if (!button->node().activeInScene() ||
                !std::ranges::count(bottomRow, button->node().name))
                continue;
            ++seen;
            EXPECT_LE(OnScreen(*button).max().y, matBottom) << button->node().path();
        }
        // Guards against a renamed button: if no name matched, the loop above would check nothing.
        EXPECT_GE(seen, 2);
    }

    static constexpr std::string_view bottomRow[] = {"Play", "Skins",      "Wheel",    "Undo",
                                                     "Hint", "Hint offer", "Recolour", "Skip"};
    GameDriver game;
};

TEST_P(MatShapes, TheMatEndsAboveTheBottomButtons) {
    const auto [shape, withBanner] = GetParam();
    shape.ApplyTo(game);
    // The banner first comes up as this level starts, after its camera is made.
    game.config().showBannerAfterLevel = withBanner ? 4 : 99;
    // Has the skip button join the row at once.
    game.config().showSkipLevelAfterSeconds = 0;
    game.JumpToLevel(4);
    ASSERT_EQ(game.Sees("Banner"), withBanner);
    Check("menu");
    game.TapToPlay();
    Check("level");
}

const Shape phones[] = {{"Ratio9x16", {1080, 1920}, 0, 0},
                        {"Ratio9x19_5", {1080, 2340}, 90, 40},
                        {"Ratio9x21", {1080, 2520}, 130, 60}};

// Three ratios with and without the banner give six tests, such as Ratio9x21AndBanner.
INSTANTIATE_TEST_SUITE_P(, MatShapes, testing::Combine(testing::ValuesIn(phones), testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param).name +
                                    std::string(std::get<1>(info.param) ? "AndBanner" : "");
                         });

}  // namespace
}  // namespace Testing
