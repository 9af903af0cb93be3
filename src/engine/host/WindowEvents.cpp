/*
 * Turns SDL's events into calls on InputFeed and App. PumpWindowEvents empties the queue once per
 * turn of the main loop, and HandleEvent sorts each event by type. Pointer positions go through
 * the window's ToScreen first, so the input side sees only screen pixels with y up.
 */
#include "engine/host/WindowEvents.h"

#include <SDL.h>

#include "engine/host/App.h"
#include "engine/host/GlWindow.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"

namespace Engine {
namespace {

Key ToKey(SDL_Keycode code) {
    // SDL's codes for letters and digits are consecutive, and Key must be too: SDLK_c is 2 past
    // SDLK_a and gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + code - SDLK_0);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // The left and right keys become one, so the game cannot tell them apart.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        default: return Key::None;
    }
}

// Drops presses on the bars: on a screen 607 wide, x = 606.5 counts and x = 607 does not. Only
// presses are checked, so a drag that began on the screen can go on over a bar and its release
// still arrives.
void Press(const GlWindow& window, InputFeed::Contact contact, Vec2 position) {
    const bool onBar = position.x < 0 || position.x >= float(window.viewport().width);
    if (!onBar) InputFeed::Press(contact, position);
}

void HandleButton(const GlWindow& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = window.ToScreen(event.x, event.y);
    if (event.state == SDL_PRESSED) return Press(window, InputFeed::mouse, position);
    InputFeed::Release(InputFeed::mouse, position);
}

void HandleFinger(const GlWindow& window, const SDL_TouchFingerEvent& event) {
    // A touch pad's fingers say nothing of a place on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = window.ToScreen(Vec2(event.x, event.y));
    // The finger's id serves as the contact, which keeps several fingers apart from press to
    // release.
    if (event.type == SDL_FINGERDOWN) Press(window, event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) InputFeed::Move(event.fingerId, position);
    if (event.type == SDL_FINGERUP) InputFeed::Release(event.fingerId, position);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = ToKey(event.keysym.sym);
    if (key == Key::None) return;
    event.state == SDL_PRESSED ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
}

void HandleEvent(const GlWindow& window, const SDL_Event& event) {
    switch (event.type) {
        // Only asks for the quit; the main loop acts on it once the queue is empty.
        case SDL_QUIT: return App::RequestQuit();
        case SDL_MOUSEMOTION:
            return InputFeed::Move(InputFeed::mouse,
                                   window.ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(window, event.button);
        // The precise values keep the fractions of a step that smooth wheels and touch pads send.
        case SDL_MOUSEWHEEL: return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(window, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        // Typed text comes apart from the keys, since layout and input method decide which
        // characters a key press gives.
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) App::setFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) App::setFocus(false);
            return;
    }
}

}  // namespace

void PumpWindowEvents(const GlWindow& window) {
    // An input method may open its own window, so it is on only for a text field.
    if (Input::hasTextFocus() != bool(SDL_IsTextInputActive())) {
        Input::hasTextFocus() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(window, event);
}

void WaitForWindowEvents(std::chrono::milliseconds atMost) {
    // The null leaves the event in the queue, where the next PumpWindowEvents finds it. Without an
    // event, the wait ends after the given time.
    SDL_WaitEventTimeout(nullptr, int(atMost.count()));
}

}  // namespace Engine
