#pragma once

#include "toolkit/ECSGame/locations/LocationsController.h"
#include "toolkit/ECSGame/root/ViewController.h"

namespace VelmarTools::ECSGame::Locations {

class LocationsViewController : public ViewController<LocationsViewController>,
                                public ILocationSet {
public:
    // `LocationsView` follows the index by itself.
    void OnLocationSet(int /*newLocationInd*/) override {}
};

}  // namespace VelmarTools::ECSGame::Locations
