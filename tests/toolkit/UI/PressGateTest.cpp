/*
 * Taps a button through the press gate and asks whether a finger is over the interface, with
 * frames stepped between the changes.
 */
#include "support/UiFixture.h"
#include "toolkit/UI/UI.h"
#include "toolkit/UI/UIUnderPos.h"

namespace {

using namespace Engine;
using Gate = VelmarTools::UI::UI;
using PressGateTest = UiFixture;

TEST_F(PressGateTest, SwallowsPressesWhileItIsShut) {
    const Vec2 button = CenterOf(AddButton(screen, "Go"));
    game.Step();
    Gate::setPressEnabled(false);
    game.Step();
    game.TapAt(button);
    Gate::setPressEnabled(true);
    // The delay takes over as the gate opens, so this tap is swallowed too; only the one made ten
    // frames later counts.
    Gate::DelayPressing(10);
    game.TapAt(button);
    EXPECT_THAT(events, testing::IsEmpty());

    game.Step(10);
    game.TapAt(button);
    EXPECT_THAT(events, testing::ElementsAre("Go"));
}

TEST_F(PressGateTest, AFingerOnTheWorldsCanvasIsNotAboveTheInterface) {
    auto& under = Node::Create("Under").Add<VelmarTools::UIUnderPos>();
    const Vec2 button = CenterOf(AddButton(screen, "Go"));
    game.Step();
    EXPECT_FALSE(under.FingersAboveUI());
    game.PressAt(button);
    EXPECT_TRUE(under.FingersAboveUI());
    // The finger stays down; only the canvas it rests on changes its role.
    under.rootOfWorld = screen.Find<Canvas>();
    game.Step();
    EXPECT_FALSE(under.FingersAboveUI());
}

}  // namespace
