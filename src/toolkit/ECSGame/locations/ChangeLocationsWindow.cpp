/*
 * Wires the optional button to a handler that closes the window and then asks the controller for
 * the change.
 */
#include "toolkit/ECSGame/locations/ChangeLocationsWindow.h"

#include "engine/ui/Button.h"
#include "toolkit/ECSGame/locations/LocationsView.h"

namespace VelmarTools::ECSGame::Locations {

Ref<LocationsController> ChangeLocationsWindow::controller() {
    return LocationsView::controller();
}

void ChangeLocationsWindow::OnCreate() {
    Window::OnCreate();
    // The member pointer dispatches virtually, so an override in a subclass receives the click.
    if (okButton)
        okButton->onClick.Subscribe(*this, &ChangeLocationsWindow::OnChangeLocationPressed);
}

void ChangeLocationsWindow::OnChangeLocationPressed() {
    setShown(false);
    controller()->ChangeLocation();
}

}  // namespace VelmarTools::ECSGame::Locations
