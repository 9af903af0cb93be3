/*
 * Registers the platform's configuration and record types with the engine under text names.
 */
#include "platform/PlatformTypes.h"

#include "engine/types/TypeBuilder.h"
#include "platform/ads/AdService.h"
#include "platform/desktop/Records.h"

namespace Platform {

void RegisterPlatformTypes() {
    // Renaming a C++ member does not change its quoted name, and a new member stays unregistered
    // until it gets a line here.
    RegisterClass<AdFrequencyConfig>("Platform.AdFrequencyConfig")
        .Field("DelayBeforeFirstInterstitial", &AdFrequencyConfig::DelayBeforeFirstInterstitial)
        .Field("DelayBetweenInterstitials", &AdFrequencyConfig::DelayBetweenInterstitials)
        .Field("MaxGamesBetweenInterstitials", &AdFrequencyConfig::MaxGamesBetweenInterstitials)
        .Field("DelayAfterRewardedVideo", &AdFrequencyConfig::DelayAfterRewardedVideo);
    RegisterRecordTypes();
}

}  // namespace Platform
