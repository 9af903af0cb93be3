/*
 * Answers questions about input from the one shared InputState, whose frame values change when the
 * feed begins a frame, so that scripts asking at different moments get the same answer. The text
 * focus is the exception: setting it acts at once, and so switches the development keys off within
 * the same frame.
 */
#include "engine/input/Input.h"

#include "engine/core/PerRun.h"
#include "engine/host/App.h"
#include "engine/input/InputState.h"

namespace Engine::Input {
namespace {

InputState& State() {
    return Service<InputState>();
}

bool DevKeysAllowed() {
    return App::mode() != AppMode::Release && !hasTextFocus();
}

}  // namespace

Vec2 pointerPosition() {
    return State().pointerPosition;
}
bool pointerPressed() {
    return State().pointerPressed;
}
bool pointerHeld() {
    return State().pointer.has_value();
}
bool pointerReleased() {
    return State().pointerReleased;
}
std::span<const Finger> fingers() {
    return State().fingers;
}
Vec2 wheel() {
    return State().wheel;
}

bool KeyPressed(Key key) {
    return State().keyboard.pressed[static_cast<std::size_t>(key)];
}
bool KeyReleased(Key key) {
    return State().keyboard.released[static_cast<std::size_t>(key)];
}
bool KeyHeld(Key key) {
    // A key that went down and up again between two frames has already left `down`, so its press
    // makes it count as held for one frame.
    return State().keyboard.down[static_cast<std::size_t>(key)] || KeyPressed(key);
}

bool DevKeyPressed(Key key) {
    return KeyPressed(key) && DevKeysAllowed();
}
bool DevKeyHeld(Key key) {
    return KeyHeld(key) && DevKeysAllowed();
}

std::span<const Keystroke> keystrokes() {
    return State().keyboard.keystrokes;
}
void setTextFocus(Object* field) {
    State().textFocus = field;
}
bool hasTextFocus() {
    return static_cast<bool>(State().textFocus);
}

}  // namespace Engine::Input
