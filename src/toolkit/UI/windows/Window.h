#pragma once

#include <functional>

#include "toolkit/UI/windows/Windows.h"

namespace VelmarTools::UI {

/// A screen of the game: a node under the `Windows` container that is shown by being active.
class Window : public Component {
public:
    /// Showing it hides every other window.
    bool closeOthers = true;
    /// Lookups find it only while the screen is turned this way.
    WindowOrientation orientation = WindowOrientation::Both;

    /// For close buttons. It is not called when another window hides this one.
    virtual void OnClosePressed();
    virtual bool shown() const;
    virtual void setShown(bool shown);

    /// The window of exactly this type, or null.
    template <class T>
    static T* Get() {
        return Windows::Get<T>(nullptr, false);
    }

    /// Shows the window that is or derives from `T`, made from `prefab` when there is none yet.
    /// Throws `MissingObjectError` with neither.
    template <class T>
    static T& Show(const std::type_identity_t<Ref<T>>& prefab = nullptr) {
        T& window = *Ref(Windows::Get<T>(prefab, true));
        static_cast<Window&>(window).setShown(true);
        return window;
    }

    /// The delay is real seconds. `getDelay` is given null when there is no such window, which is
    /// logged as an error after the delay.
    template <class T>
    static Task<> ShowWithDelay(std::type_identity_t<std::function<float(T*)>> getDelay) {
        const Ref<T> window = Windows::Get<T>(nullptr, true);
        const bool found = bool(window);
        co_await RealSeconds(getDelay(window.get()));
        // One that went with its scene in the meantime is no error.
        if (window || !found) static_cast<Window&>(*window).setShown(true);
    }

    template <class T>
    static Task<> ShowWithDelay(float delay) {
        return ShowWithDelay<T>([delay](T*) { return delay; });
    }
};

}  // namespace VelmarTools::UI
