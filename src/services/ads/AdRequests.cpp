/*
 * Wraps each completion in a check that its owner still exists, then forwards the request to the
 * ad facade. Unlike the facade, these functions need a completion that is not empty, because the
 * wrapper calls it unchecked.
 */
#include "services/ads/AdRequests.h"

#include "services/ads/BrovaPalvoManager.h"

namespace Brova {

void RequestInterstitial(Object& owner, AdPlacement placement, Action onComplete,
                         bool showCondition) {
    BrovaPalvoManager::instance()->InterstitialShow(
        [alive = Ref(owner), onComplete = std::move(onComplete)] {
            if (alive) onComplete();
        },
        placement, showCondition);
}

void RequestVideo(Object& owner, AdPlacement placement, std::function<void(bool earned)> onComplete,
                  bool showCondition) {
    BrovaPalvoManager::instance()->RewardedShow(
        [alive = Ref(owner), onComplete = std::move(onComplete)](bool earned) {
            if (alive) onComplete(earned);
        },
        placement, showCondition);
}

}  // namespace Brova
