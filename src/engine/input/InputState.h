/*
 * Holds two sides of the input: the pending fields fill up between frames, and the others are what
 * the current frame shows. The start of a frame moves data from the first to the second.
 */
#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"

namespace Engine {

/// What `InputFeed` writes and `Input` reads.
struct InputState {
    struct ContactChange {
        InputFeed::Contact contact;
        FingerPhase phase;
        Vec2 position;
    };
    struct ActiveContact {
        InputFeed::Contact contact;
        Finger finger;
    };
    struct Keyboard {
        using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
        Keys down;
        Keys pressed;
        Keys released;
        std::vector<Keystroke> keystrokes;
    };

    std::deque<ContactChange> pendingContacts;
    Keyboard pendingKeyboard;
    Vec2 pendingWheel{};

    // Includes the mouse even where `fingers`, the list scripts see, leaves it out.
    std::vector<ActiveContact> contacts;
    std::vector<Finger> fingers;
    // The contact that steers the pointer; empty while nothing that pressed first is still down.
    std::optional<InputFeed::Contact> pointer;
    Vec2 pointerPosition{};
    bool pointerPressed = false;
    bool pointerReleased = false;
    Keyboard keyboard;
    Vec2 wheel{};
    Ref<Object> textFocus;
};

}  // namespace Engine
