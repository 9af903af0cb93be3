/*
 * Keeps the current location index in one ECS entity and announces writes of it. Starting,
 * advancing, restarting and hiding lead to SetLocation, which stores the index before it notifies,
 * so a listener that asks the controller already gets the new value.
 */
#include "toolkit/ECSGame/locations/LocationsController.h"

#include "toolkit/build/BuildMode.h"

namespace VelmarTools::ECSGame::Locations {

void LocationsController::InitDefault() {
    // The entity must exist first, because SetLocation reads the old index from it.
    ECSUtils::CreateEntity(LocationsData{});
    SetLocation(defaultLocationInd());
}

int LocationsController::defaultLocationInd() const {
    return BuildMode::develop() ? debugLocation() : 0;
}

int LocationsController::currLocationInd() const {
    return ECSUtils::GetComponentData<LocationsData>(e()).currLocationInd;
}

bool LocationsController::isMaxLocation() const {
    return !loop() && currLocationInd() >= locationsCount() - 1;
}

int LocationsController::GetPrefabInd(int locationInd) const {
    if (!loop()) return locationInd;
    const int count = locationsCount();
    // With 3 locations, index 7 gives 7 % 3 = 1, while the hidden index -1 stays -1.
    return count > 0 ? locationInd % count : -1;
}

int LocationsController::OffsetInd(int locationInd, int offset) {
    // Added as doubles, since an int sum could overflow near the largest index.
    return TruncateToInt(double(locationInd) + offset);
}

bool LocationsController::ChangeLocation() {
    if (!canChange()) return false;
    SetLocation(OffsetInd(currLocationInd(), 1));
    return true;
}

void LocationsController::SetLocation(int newLocationInd) {
    const bool changed = newLocationInd != currLocationInd();
    ECSUtils::SetComponentData(e(), LocationsData{newLocationInd});

    root()->NotifyControllers(&ILocationSet::OnLocationSet, newLocationInd);
    root()->NotifyViews(&ILocationSet::OnLocationSet, newLocationInd);
    if (changed) root()->NotifyControllers(&ILocationChanged::OnLocationChanged, newLocationInd);
}

}  // namespace VelmarTools::ECSGame::Locations
