/*
 * Refreshes the icon from the controller in each frame, so it needs no change event. One
 * `canChange` answer drives the visibility, the layout slot and the button, while the labels show
 * the multipliers of the current location and the next.
 */
#include "toolkit/ECSGame/locations/ChangeLocationIco.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/UI/layout/DisablableLayoutElement.h"
#include "toolkit/numbers/NumberTexts.h"

namespace VelmarTools::ECSGame::Locations {

Ref<LocationsController> ChangeLocationIco::controller() {
    return LocationsView::controller();
}

void ChangeLocationIco::OnFirstFrame() {
    if (!changeLocationButton) return;
    changeLocationButton->onClick.Subscribe(*this, &ChangeLocationIco::OnChangeLocationPressed);
}

void ChangeLocationIco::UpdateView() {
    const LocationsController& locations = *controller();
    const bool canChange = locations.canChange();
    if (canChangeParent) canChangeParent->SetActive(canChange);
    if (canChangeInLayout) canChangeInLayout->SetShown(canChange);
    // Set apart from the visibility, since the button need not lie below `canChangeParent`.
    if (changeLocationButton) changeLocationButton->interactable = canChange;

    // Offset 0 means the current location and 1 the one after it.
    const auto multiplierText = [&](int offset) {
        const int ind = LocationsController::OffsetInd(locations.currLocationInd(), offset);
        return "x" + Utils::ToStringWithSuffixes(locations.GetMultiplier(ind));
    };
    if (currMultiplier) currMultiplier->setText(multiplierText(0));
    // The last location has no next one, so the label is blanked and no multiplier is looked up
    // for it.
    if (nextMultiplier) nextMultiplier->setText(locations.isMaxLocation() ? "" : multiplierText(1));
}

}  // namespace VelmarTools::ECSGame::Locations
