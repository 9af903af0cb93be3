/*
 * Gives the windows that offer the next location a common base, with a button handler and a `Show`
 * for the chosen subclass.
 */
#pragma once

#include "toolkit/UI/windows/Window.h"

namespace Engine {
class Button;
}

namespace VelmarTools::ECSGame::Locations {

class LocationsController;

/// Offers the next location.
class ChangeLocationsWindow : public Window {
public:
    Ref<Button> okButton;  ///< Optional.

    template <class T>
    static void Show() {
        // `T` has to derive from this class for the reference to bind. `Init` then reaches the
        // override in `T`.
        ChangeLocationsWindow& window = Window::Show<T>();
        window.Init();
    }
    static Ref<LocationsController> controller();

    virtual void OnChangeLocationPressed();

protected:
    /// After each `Show`.
    virtual void Init() {}

    void OnCreate() override;
};

}  // namespace VelmarTools::ECSGame::Locations
