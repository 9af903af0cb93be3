#pragma once

#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/settings/BalanceSettings.h"

namespace VelmarTools::ECSGame::Locations {

/// A balance config that is placed below a location and holds for that location only.
template <class TSelf>
class LocationSettings : public BalanceSettingsOf<TSelf>, public ILocationBalanceSettings {
public:
    /// The current location's; empty when it has none.
    static Ref<TSelf> instance() { return LocationsView::instance->GetBalance<TSelf>(); }
};

}  // namespace VelmarTools::ECSGame::Locations
