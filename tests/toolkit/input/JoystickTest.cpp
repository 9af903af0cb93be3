/*
 * Drives an on-screen stick by finger and by keys and watches a character that follows it through
 * a controller. Character records the last direction and counts the ends of drags, so missing or
 * repeated calls are noticed. Positions are in screen units, and the direction has a length of at
 * most 1.
 */
#include "toolkit/input/Joystick.h"

#include "support/UiFixture.h"

namespace VelmarTools {
namespace {

struct Character : Component, IControllable {
    void OnDragged(Vec2 dir) override { direction = dir; }
    void OnDragEnded() override { ++ends; }
    Vec2 direction{0};
    int ends = 0;
};

struct JoystickTest : UiFixture {
    JoystickTest() {
        stick.originView = CreateRect(stick.node(), "Base");
        stick.pointerView = CreateRect(stick.node(), "Knob");
        game.Step();
    }
    Joystick& stick = CreateUi<HitArea>(screen, "Stick", {800, 800}).node().Add<Joystick>();
};

TEST_F(JoystickTest, ADragDrivesACharacterThatCanBeControlled) {
    Node& hero = Node::CreateTemplate("Hero");
    auto& character = hero.Add<Character>();
    hero.Add<JoystickCharacterController>().target = character;
    hero.SetParent(nullptr);
    // The character has not yet said that it can be controlled, so the whole drag passes without a
    // call and the stick stays hidden.
    game.Drag({400, 900}, {400, 1200});
    EXPECT_EQ(character.ends, 0);
    EXPECT_FALSE(game.Sees("Base"));

    character.CanControlChanged.Raise(true);
    game.PressAt({400, 900});
    // The first movement places the stick's centre at (430, 900). Moving 50 up from there, on a
    // radius of 100, gives the direction (0, 0.5).
    game.MoveTo({430, 900});
    game.MoveTo({430, 950});
    EXPECT_THAT(character.direction, IsAt(0, 0.5f));
    game.MoveTo({100, 900});
    EXPECT_THAT(CenterOf(*stick.pointerView), IsAt(330, 900)) << "the knob stays on its circle";
    // Angles count from straight up, with left positive, so the keys for up and right in the next
    // test give -45.
    EXPECT_NEAR(stick.angle(), 90, 1e-3);

    // The centre jumps to the finger without ending the drag. The one end counted below comes from
    // the release.
    stick.ResetDrag();
    EXPECT_THAT(CenterOf(*stick.originView), IsAt(100, 900));
    game.Release();
    EXPECT_EQ(character.ends, 1);
    EXPECT_FALSE(stick.isMoving());
}

TEST_F(JoystickTest, KeysSteerWithoutEvents) {
    stick.DragEnded.Subscribe(stick, [] { ADD_FAILURE(); });
    game.HoldKey(Key::Up);
    game.HoldKey(Key::D);
    // Up and right add to (1, 1), which is shortened to length 1, so that a diagonal is no faster.
    EXPECT_THAT(stick.dragDir(), IsAt(0.707f, 0.707f));
    EXPECT_NEAR(stick.angle(), -45, 1e-3);
    game.ReleaseKey(Key::Up);
    game.ReleaseKey(Key::D);
    EXPECT_FALSE(stick.isMoving());
    // The failing listener is taken off before the scene is torn down.
    stick.DragEnded.Clear();
}

}  // namespace
}  // namespace VelmarTools
