/*
 * Tests how raw input events become the state seen in each frame. Events are queued through
 * InputFeed, or through the driver's helpers, and a step of the driver makes them visible through
 * Input. What happens within one frame may be spread over several, so that no click is lost.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/host/App.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace {

using namespace Engine;
using InputFeed::mouse;
using Testing::SceneDriver;

// Puts the pointer's flags and x into one string, such as "pressed held 1", so that one comparison
// covers them all.
std::string PointerState() {
    return fmt::format("{}{}{} {}", Input::pointerPressed() ? "pressed " : "",
                       Input::pointerReleased() ? "released " : "",
                       Input::pointerHeld() ? "held" : "up", Input::pointerPosition().x);
}

TEST(Input, ClicksInsideOneFrameAreAllSeenWhereTheyHappened) {
    SceneDriver driver;
    InputFeed::Press(mouse, {1, 0});
    InputFeed::Move(mouse, {2, 0});
    InputFeed::Release(mouse, {3, 0});
    InputFeed::Move(mouse, {4, 0});
    InputFeed::Press(mouse, {5, 0});
    InputFeed::Release(mouse, {5, 0});
    InputFeed::Move(mouse, {6, 0});
    // Each press or release gets a frame of its own, at the place where it happened. The moves to
    // 2 and 4 are overtaken by the next click event, and the last move shows once no click is
    // waiting.
    for (const char* expected :
         {"pressed held 1", "released up 3", "pressed held 5", "released up 5", "up 6"}) {
        driver.Step();
        EXPECT_EQ(PointerState(), expected);
    }
}

TEST(Input, ASecondFingerHasItsOwnIdAndNeverTakesThePointer) {
    SceneDriver driver;
    // The system's ids 700 and 701 become 0 and 1 in the order of touching.
    InputFeed::Press(700, {10, 0});
    InputFeed::Press(701, {20, 0});
    driver.Step();
    InputFeed::Move(701, {25, 0});
    InputFeed::Release(700, {10, 0});
    driver.Step();
    ASSERT_EQ(Input::fingers().size(), 2u);
    EXPECT_EQ(Input::fingers()[0].phase, FingerPhase::Ended);
    EXPECT_EQ(Input::fingers()[1].id, 1);
    EXPECT_EQ(Input::fingers()[1].delta, Vec2(5, 0));

    driver.Step();
    // The second finger is still down at 25, but the pointer stays where the first one left it.
    EXPECT_EQ(PointerState(), "up 10");
    driver.PressAt({30, 0});
    ASSERT_EQ(Input::fingers().size(), 2u);
    EXPECT_EQ(Input::fingers()[0].phase, FingerPhase::Stationary);
    // The new finger gets the freed id 0, although it comes second in the list.
    EXPECT_EQ(Input::fingers()[1].id, 0);
}

TEST(Input, TheBackgroundLetsGoOfFingersAndKeys) {
    SceneDriver driver;
    driver.PressAt({10, 0});
    driver.HoldKey(Key::A);
    driver.VisitBackground();
    EXPECT_EQ(Input::fingers()[0].phase, FingerPhase::Cancelled);
    EXPECT_EQ(PointerState(), "released up 10");
    EXPECT_FALSE(Input::KeyHeld(Key::A));
    // The finger was already cancelled, so letting go must not report a second release.
    driver.Release();
    EXPECT_EQ(PointerState(), "up 10");
}

TEST(Input, KeysRepeatAsKeystrokesButArePressedOnce) {
    SceneDriver driver;
    driver.HoldKey(Key::Shift);
    InputFeed::Text("é");
    // Shift is already down, so this is a repeat: it adds a keystroke but is not a new press.
    InputFeed::KeyDown(Key::Shift);
    InputFeed::KeyDown(Key::Left);
    // Down and up fall into one frame. The key still counts as pressed and held for that frame and
    // is let go in the next.
    InputFeed::KeyUp(Key::Left);
    driver.Step();
    EXPECT_FALSE(Input::KeyPressed(Key::Shift));
    EXPECT_TRUE(Input::KeyPressed(Key::Left) && Input::KeyHeld(Key::Left));
    ASSERT_EQ(Input::keystrokes().size(), 3u);
    EXPECT_EQ(Input::keystrokes()[0].text, "é");
    // Index 2 is Left, after the text and the repeated Shift, and it carries the Shift that is
    // still held.
    EXPECT_TRUE(Input::keystrokes()[2].shift);
    driver.Step();
    EXPECT_FALSE(Input::KeyHeld(Key::Left));
    EXPECT_TRUE(Input::keystrokes().empty());
}

TEST(Input, DevelopmentKeysNeedTheBuildModeAndNoTextFocus) {
    SceneDriver driver;
    driver.HoldKey(Key::Space);
    const auto isRead = [] {
        return Input::DevKeyPressed(Key::Space) || Input::DevKeyHeld(Key::Space);
    };
    EXPECT_FALSE(isRead());
    App::setMode(AppMode::Test);
    EXPECT_TRUE(isRead());
    Node& field = Node::Create("Field");
    Input::setTextFocus(&field);
    EXPECT_FALSE(isRead());
    // Destroying the focused node must also end the text focus, or the keys would stay blocked.
    DestroyNow(field);
    EXPECT_TRUE(isRead());
}

}  // namespace
