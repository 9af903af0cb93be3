/*
 * Weighs the times of the last closed ads and the count of finished games against the configured
 * delays.
 */
#include "platform/ads/InterstitialPacing.h"

namespace Platform {

bool InterstitialPacing::Allows(float now) const {
    const auto passed = [now](float since, int seconds) { return now - since >= float(seconds); };
    if (lastRewarded_ && !passed(*lastRewarded_, conditions.DelayAfterRewardedVideo)) return false;
    if (!lastInterstitial_) return passed(0, conditions.DelayBeforeFirstInterstitial);

    const int maxGames = conditions.MaxGamesBetweenInterstitials;
    // With the defaults, 50 seconds after an interstitial is too soon after 3 games but enough
    // after 4. A maximum of 0 turns this shortcut off.
    return passed(*lastInterstitial_, conditions.DelayBetweenInterstitials) ||
           (maxGames > 0 && gamesSinceInterstitial_ >= maxGames);
}

void InterstitialPacing::OnInterstitialClosed(float now) {
    lastInterstitial_ = now;
    gamesSinceInterstitial_ = 0;
}

}  // namespace Platform
