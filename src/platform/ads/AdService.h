#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "platform/Provided.h"

namespace Platform {

/// The publisher's own remote-settings item: how often interstitials may come. In seconds.
struct AdFrequencyConfig {
    int DelayBeforeFirstInterstitial = 90;  ///< Counted from the launch.
    int DelayBetweenInterstitials = 120;
    int MaxGamesBetweenInterstitials = 4;  ///< This many finished games cut that delay short.
    int DelayAfterRewardedVideo = 60;
};

/// The publisher's advertising. A completion may be empty; any other runs exactly once.
class AdService : public Provided<AdService> {
public:
    using RewardedCallback = std::function<void(bool earned)>;

    virtual bool isInterstitialLoaded() const = 0;
    virtual bool pacingAllowsInterstitial() const = 0;
    virtual void SetInterstitialConditions(const AdFrequencyConfig& conditions) = 0;
    /// Completes when the ad is closed, or when pacing skips it.
    virtual void ShowInterstitial(Action onComplete, bool ignorePacing,
                                  const std::string& placement) = 0;

    virtual bool isRewardedLoaded() const = 0;
    /// A video that cannot be shown completes as not earned.
    virtual void ShowRewarded(RewardedCallback onComplete, const std::string& placement) = 0;
    /// Raised when `isRewardedLoaded` changes.
    Event<bool> onRewardedLoaded;

    /// The height is in layout units.
    virtual void ShowBanner(std::function<void(float height)> onDisplayed) = 0;
    virtual void HideBanner() = 0;

    /// The game places a `MediumRectangleAd` itself.
    virtual bool isMediumRectangleReady() const = 0;
    virtual void OnMediumRectangleShown() = 0;
};

}  // namespace Platform
