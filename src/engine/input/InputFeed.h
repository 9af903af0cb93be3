#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

/// Where the window, or a test, hands in what the player does. It shows in `Input` from the next
/// frame on.
namespace Engine::InputFeed {

/// What presses on the screen: the mouse, or a touch screen's own number for a finger.
using Contact = std::int64_t;
inline constexpr Contact mouse = -1;

void Press(Contact contact, Vec2 position);
void Move(Contact contact, Vec2 position);
void Release(Contact contact, Vec2 position);
void Wheel(Vec2 notches);

/// A key that is already down repeats.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string text);

/// Cancels every finger and lifts every key, for when their releases will not arrive.
void CancelAll();

/// The first step of a frame.
void BeginFrame();

}  // namespace Engine::InputFeed
