#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine {

class Object;

enum class FingerPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Finger {
    int id = 0;  ///< The lowest number that was free when the finger came down.
    Vec2 position{};
    Vec2 delta{};  ///< Since the previous frame.
    FingerPhase phase = FingerPhase::Began;

    bool isDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Cancelled; }
};

/// One step of typing: either UTF-8 text, or a key that went down or repeats.
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool shift = false;
    bool control = false;
};

/// The player's input, fixed for the length of a frame. Positions are screen pixels from the bottom
/// left. A press and a release that arrive together are spread over two frames.
namespace Input {

/// The pointer is the mouse or finger that pressed first, until it lifts.
Vec2 pointerPosition();
bool pointerPressed();
bool pointerHeld();  ///< True in the frame of the press, false in the frame of the release.
bool pointerReleased();

/// Oldest first; a finger is listed a last time in the frame it lifts. The left mouse button is a
/// finger too, unless `DeviceFacts::mouseIsFinger` is off.
std::span<const Finger> fingers();

/// Notches turned in this frame; positive y is away from the player.
Vec2 wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

/// Development keys: always false in a Release build and while a text field has the focus.
bool DevKeyPressed(Key key);
bool DevKeyHeld(Key key);

/// What was typed in this frame, in order.
std::span<const Keystroke> keystrokes();

/// The text field that takes the typing, or null. A destroyed field loses the focus by itself.
void setTextFocus(Object* field);
bool hasTextFocus();

}  // namespace Input
}  // namespace Engine
