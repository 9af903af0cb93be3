/*
 * Feeds raw fingers and mouse presses into the touch manager and checks the touches it keeps, the
 * moves noticed as recent and the markers drawn for them. Input is fed between frames, so a test
 * has to step the game before it can read the result. A counter of down events shows when a touch
 * is treated as new, even if the finger never left the screen.
 */
#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/host/Device.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneDriver.h"
#include "toolkit/input/TouchMovedRecently.h"
#include "toolkit/input/TouchView.h"
#include "toolkit/input/TouchesManager.h"
#include "toolkit/input/TouchesView.h"

namespace VelmarTools {
namespace {

struct Touches : testing::Test {
    Touches() {
        manager.onInputDown.Subscribe(manager, [this] { ++downs; });
    }

    Testing::SceneDriver game;
    // The manager is looked up after the driver has been built, as members are set up in the order
    // of their declaration.
    TouchesManager& manager = TouchesManager::instance();
    int downs = 0;
};

TEST_F(Touches, WhenOneFingerLiftsTheOtherStartsAnew) {
    InputFeed::Press(10, {100, 100});
    InputFeed::Press(11, {500, 500});
    for (const float x : {500.f, 520.f, 550.f}) {
        InputFeed::Move(11, {x, 500});
        game.Step();
    }
    ASSERT_EQ(manager.touches.size(), 2U);
    // The delta covers the last frame, 550 - 520 = 30, and not the 50 since the press. The touch
    // has its own id 1, although the finger came in as 11.
    EXPECT_EQ(manager.GetTouch(1)->deltaScreenCoo(), Vec2(30, 0));

    InputFeed::Release(10, {100, 100});
    game.Step(2);
    // Lifting one finger drops the other's touch too. One frame later that finger starts again
    // where it is, which raises the third down event.
    EXPECT_TRUE(manager.touches.empty());
    game.Step();
    EXPECT_EQ(manager.GetTouch(1)->startScreenCoo, Vec2(550, 500));
    EXPECT_EQ(downs, 3);

    // The finger is still pressed, but switching input off empties the list.
    manager.inputEnabled = false;
    game.Step();
    EXPECT_TRUE(manager.touches.empty());
}

TEST_F(Touches, TheMouseCountsOnceWhetherOrNotItIsAFinger) {
    // A mouse press may also arrive as a finger. It then has id 0, otherwise -1, and in both cases
    // it must give one touch and one down event.
    for (const bool mouseIsFinger : {true, false}) {
        Device::facts().mouseIsFinger = mouseIsFinger;
        game.PressAt({100, 100});
        ASSERT_EQ(manager.touches.size(), 1U);
        EXPECT_EQ(manager.touches[0]->id, mouseIsFinger ? 0 : -1);
        game.Release();
        game.Step();
    }
    EXPECT_EQ(downs, 2);
}

TEST_F(Touches, TheMainCameraStandsInForOneThatIsGone) {
    Node::Create("Main").Add<Camera>().node().setPosition({7, 0, -10});
    manager.worldCamera = Node::Create("Level").Add<Camera>();
    game.Step();
    DestroyNow(manager.worldCamera->node());
    game.PressAt({540, 960});
    // The world camera is gone, and a press in the middle of the screen lands at the main camera's
    // x of 7.
    EXPECT_NEAR(manager.touches.at(0)->startWorldCoo.x, 7, 1e-3);
}

TEST_F(Touches, OnlyADragCountsAsARecentMove) {
    auto& moved = Node::Create("Moved").Add<TouchMovedRecently>();
    game.Wait(0.3f);
    // A drag of 30 pixels is too short to count, while one of 40 is enough. The move is forgotten
    // 0.3 seconds after it.
    game.Drag({100, 100}, {130, 100});
    EXPECT_FALSE(moved.movedRecently());
    game.Step();
    game.Drag({100, 100}, {140, 100});
    game.Wait(0.1f);
    EXPECT_TRUE(moved.movedRecently());
    game.Wait(0.2f);
    EXPECT_FALSE(moved.movedRecently());
}

TEST_F(Touches, MarkersFollowTouchesAndComeFromThePool) {
    auto& marker = Node::CreateTemplate("Marker").Add<TouchView>();
    marker.anim = marker.node().Add<ClipPlayer>();
    marker.disappear = std::make_shared<AnimationClip>(
        AnimationClip{"Out", 0.5f, false, [](Node& node, float t) { node.setLocalScale(1 - t); }});
    Node& layer = Node::CreateTemplate("Touches");
    RectOf(layer).Stretch();
    auto& view = layer.Add<TouchesView>();
    view.prefab = marker;
    view.showTouches = true;
    layer.SetParent(&Canvas::Create("Canvas").node(), Keep::LocalPose);
    const auto shown = [&] { return layer.FindAllInChildren<TouchView>(); };

    for (int round = 0; round < 3; ++round) {
        game.PressAt({100, 100});
        game.MoveTo({300, 400});
        ASSERT_EQ(shown().size(), 1U);
        EXPECT_EQ(shown()[0]->node().position(), Vec3(300, 400, 0));
        game.Release();
        // Halfway through the clip the marker is still there but smaller. It may go back to the
        // pool only once the clip has ended.
        game.Wait(0.25f);
        ASSERT_EQ(shown().size(), 1U);
        EXPECT_LT(shown()[0]->node().localScale().x, 0.9f);
        game.Wait(0.5f);
        EXPECT_TRUE(shown().empty());
    }
    // Three rounds would leave at least three markers if each press made a new one.
    EXPECT_EQ(layer.children().size(), 2U);
}

}  // namespace
}  // namespace VelmarTools
