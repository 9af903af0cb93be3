/*
 * Leaves the location's view class open and fixes the change window and the controller type.
 */
#pragma once

#include "toolkit/ECSGame/levels/LevelView.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"
#include "toolkit/ECSGame/locations/LocationsViewOf.h"

namespace VelmarTools::ECSGame {

template <class TLocationView>
class LevelsView : public LocationsViewOf<TLocationView, ChangeLocationsWindow> {
public:
    // Typed as the winnable kind, so a caller reaches `Play` or `DoWin` without a cast.
    static Ref<WinnableLocationsController> controller() {
        return GameRoot::Get<WinnableLocationsController>();
    }
};

}  // namespace VelmarTools::ECSGame
