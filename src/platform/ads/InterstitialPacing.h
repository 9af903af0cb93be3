#pragma once

#include <optional>

#include "platform/ads/AdService.h"

namespace Platform {

/// Decides whether an interstitial may come. Times are real seconds since the launch.
class InterstitialPacing {
public:
    AdFrequencyConfig conditions;

    bool Allows(float now) const;

    void OnGameFinished() { ++gamesSinceInterstitial_; }
    void OnInterstitialClosed(float now);
    void OnRewardedClosed(float now) { lastRewarded_ = now; }

private:
    std::optional<float> lastInterstitial_;
    std::optional<float> lastRewarded_;
    int gamesSinceInterstitial_ = 0;
};

}  // namespace Platform
