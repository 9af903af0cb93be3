/*
 * Collects what the window reports between frames and turns it into the state of one frame in
 * BeginFrame. Presses, moves and releases wait in one queue, which is worked off in order until a
 * change has to wait for a later frame. Keys, typing and the wheel gather in pending fields that
 * are handed over whole. What remains of the queue, and the keys still down, carry over.
 */
#include "engine/input/InputFeed.h"

#include <algorithm>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/host/Device.h"
#include "engine/input/InputState.h"

namespace Engine::InputFeed {
namespace {

using ActiveContact = InputState::ActiveContact;
using ContactChange = InputState::ContactChange;

InputState& State() {
    return Service<InputState>();
}

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

// With 0 and 2 in use this gives 1, so a number is used again once its finger has left the list.
int LowestFreeId(const std::vector<ActiveContact>& contacts) {
    int id = 0;
    while (std::ranges::any_of(contacts, [&](const auto& c) { return c.finger.id == id; })) ++id;
    return id;
}

void Begin(InputState& state, const ContactChange& change) {
    state.contacts.push_back(
        {change.contact, {.id = LowestFreeId(state.contacts), .position = change.position}});
    // A further finger leaves the pointer with the contact that has it, until that one lifts.
    if (state.pointer) return;
    state.pointer = change.contact;
    state.pointerPosition = change.position;
    state.pointerPressed = true;
}

void Continue(InputState& state, Finger& finger, const ContactChange& change) {
    // A cancellation carries no real position, so the finger stays where it was last seen.
    const Vec2 position =
        change.phase == FingerPhase::Cancelled ? finger.position : change.position;
    // Adds up over the frame: moves from 10 to 12 and on to 15 give a delta of 5.
    finger.delta += position - finger.position;
    finger.position = position;
    finger.phase = change.phase;
    if (state.pointer != change.contact) return;
    state.pointerPosition = position;
    if (finger.isDown()) return;
    state.pointer.reset();
    state.pointerReleased = true;
}

// False when the change must wait for the next frame: scripts have to see every press and every
// release for a frame, at the place where it happened.
bool Apply(InputState& state, const ContactChange& change) {
    const auto active = std::ranges::find(state.contacts, change.contact, &ActiveContact::contact);
    if (active != state.contacts.end()) {
        // A finger that came down or lifted in this frame takes no further change, not even a
        // move, which would shift the place of the press.
        if (active->finger.phase == FingerPhase::Began || !active->finger.isDown()) return false;
        // A second press of a contact that is already down is dropped.
        if (change.phase != FingerPhase::Began) Continue(state, active->finger, change);
    } else if (state.pointerReleased) {
        // The pointer has just lifted, and a new press or a hovering mouse would overwrite the
        // place of its release.
        return false;
    } else if (change.phase == FingerPhase::Began) {
        Begin(state, change);
    } else if (change.contact == mouse && change.phase == FingerPhase::Moved && !state.pointer) {
        // The mouse moves the pointer without a button down. Other changes to a contact that is
        // not down, such as a stray release, are used up without effect.
        state.pointerPosition = change.position;
    }
    return true;
}

void AdvanceContacts(InputState& state) {
    // Lifted fingers were shown for their frame. They have to go before the queue is read, or a
    // new press by the same contact would be refused again.
    std::erase_if(state.contacts, [](const auto& active) { return !active.finger.isDown(); });
    for (auto& active : state.contacts) {
        active.finger.phase = FingerPhase::Stationary;
        active.finger.delta = {};
    }
    state.pointerPressed = state.pointerReleased = false;

    // Stops at the first refusal, so later changes by other fingers wait too and the order holds.
    // When a press and a release arrive together, the press shows in this frame; in the next the
    // finger is Stationary, and the release goes through.
    auto& pending = state.pendingContacts;
    while (!pending.empty() && Apply(state, pending.front())) pending.pop_front();

    state.fingers.clear();
    for (const auto& [contact, finger] : state.contacts) {
        if (contact != mouse || Device::facts().mouseIsFinger) state.fingers.push_back(finger);
    }
}

}  // namespace

void Press(Contact contact, Vec2 position) {
    State().pendingContacts.push_back({contact, FingerPhase::Began, position});
}

void Move(Contact contact, Vec2 position) {
    State().pendingContacts.push_back({contact, FingerPhase::Moved, position});
}

void Release(Contact contact, Vec2 position) {
    State().pendingContacts.push_back({contact, FingerPhase::Ended, position});
}

void Wheel(Vec2 notches) {
    State().pendingWheel += notches;
}

void KeyDown(Key key) {
    auto& keyboard = State().pendingKeyboard;
    // A repeat finds the key down already, so it adds a keystroke but no press.
    if (!keyboard.down[Bit(key)]) keyboard.pressed.set(Bit(key));
    keyboard.down.set(Bit(key));
    // Read after the key was marked as down, so pressing Shift itself gives a keystroke with
    // `shift` set.
    keyboard.keystrokes.push_back({.text = {},
                                   .key = key,
                                   .shift = keyboard.down[Bit(Key::Shift)],
                                   .control = keyboard.down[Bit(Key::Control)]});
}

void KeyUp(Key key) {
    auto& keyboard = State().pendingKeyboard;
    if (keyboard.down[Bit(key)]) keyboard.released.set(Bit(key));
    keyboard.down.reset(Bit(key));
}

void Text(std::string text) {
    State().pendingKeyboard.keystrokes.push_back({.text = std::move(text)});
}

// Drops the queued changes, presses included, and ends the contacts already shown. Keys still down
// are reported as released in the next frame.
void CancelAll() {
    auto& state = State();
    state.pendingContacts.clear();
    for (const auto& active : state.contacts) {
        state.pendingContacts.push_back({active.contact, FingerPhase::Cancelled, {}});
    }
    state.pendingKeyboard.released |= state.pendingKeyboard.down;
    state.pendingKeyboard.down.reset();
}

void BeginFrame() {
    auto& state = State();
    AdvanceContacts(state);
    state.wheel = std::exchange(state.pendingWheel, {});
    state.keyboard = std::exchange(state.pendingKeyboard, {});
    // The exchange emptied the pending keys. Without this copy a held key would look up, its next
    // repeat would count as a press, and its release would be lost.
    state.pendingKeyboard.down = state.keyboard.down;
}

}  // namespace Engine::InputFeed
