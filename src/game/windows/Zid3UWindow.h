#pragma once

#include "engine/core/Event.h"
#include "game/Prelude.h"
#include "toolkit/UI/windows/Window.h"

namespace Brova {

/// The base of the game's windows: a close event for whoever showed the window, and a latch that
/// keeps a second press from acting while the first one waits for an ad.
class Zid3UWindow : public Window {
public:
    /// Raised by `Close` alone, which also ends every subscription made before it.
    Event<> Closed;
    bool buttonPressed = false;

    /// Releases the latch. A window overrides it to open itself, through `Window::Show<T>()`.
    virtual void Show() { ResetButtonPressed(); }
    void ShowWindow() { Show(); }
    virtual void Close();

    /// Takes the latch; false when it is taken already.
    bool TryPressButton() { return !std::exchange(buttonPressed, true); }
    bool ResetButtonPressed() { return buttonPressed = false; }

    void SubscribeOnClosed(Object& owner, Action action);
    void UnubscribeOnClosed(const Object& owner) { Closed.Unsubscribe(owner); }
};

}  // namespace Brova
