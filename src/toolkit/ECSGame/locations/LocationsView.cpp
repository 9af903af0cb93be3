/*
 * Compares the controller's index and canChange with the values remembered from the last frame,
 * and calls the show and change hooks where they differ.
 */
#include "toolkit/ECSGame/locations/LocationsView.h"

#include "toolkit/scene/Hierarchy.h"

namespace VelmarTools::ECSGame::Locations {

void LocationsView::OnFirstFrame() {
    UpdateView();
    GameRoot::instance->onWorldInited.Subscribe(*this, &LocationsView::Reset);
}

void LocationsView::Reset() {
    // This is -2 and not -1, because HideLocations sets -1 as an index that has to be followed
    // too.
    prevLocationInd_ = nothingShown;
    prevCanChange_ = false;
}

void LocationsView::UpdateView() {
    const bool canChange = controller()->canChange();
    if (canChange && !prevCanChange_ && prevLocationInd_ >= 0) OnChangeLocationBecomeAvailable();
    prevCanChange_ = canChange;

    const int current = controller()->currLocationInd();
    if (current == prevLocationInd_) return;
    ShowLocation(current);
    OnLocationShown();
    // The first location after a start or a Reset is shown without counting as a change.
    if (prevLocationInd_ != nothingShown) OnLocationChanged(current);
    prevLocationInd_ = current;
}

void LocationsView::DestroyChildren() {
    Utils::DestroyChildrenImmediate(node());
}

}  // namespace VelmarTools::ECSGame::Locations
