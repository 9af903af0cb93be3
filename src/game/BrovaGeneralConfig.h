#pragma once

#include "game/Prelude.h"
#include "toolkit/settings/BalanceSettings.h"

namespace Brova {

class BrovaGeneralConfig : public BalanceSettingsOf<BrovaGeneralConfig> {
public:
    int CameraIndex = 0;  ///< The preset chosen in the debug panel.

    // Only the debug balance file names these two; `GameConfig` has the ones that count.
    bool showNoTouchInterstitial = true;
    float showNoTouchInterstitialTime = 7;
};

}  // namespace Brova
