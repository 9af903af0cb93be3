/*
 * Requests an ad for a window, and lets the ad's callback decide whether the window closes.
 */
#include "game/windows/WindowChoices.h"

#include "services/ads/AdRequests.h"

namespace Brova {

void CloseForVideo(Zid3UWindow& window, AdPlacement placement, Action onEarned) {
    if (!window.TryPressButton()) return;
    RequestVideo(window, placement, [&window, onEarned = std::move(onEarned)](bool earned) {
        if (earned) {
            onEarned();
            window.Close();
        }
        // Released on both outcomes: a window that stays open after an unfinished video would
        // otherwise ignore its buttons.
        window.ResetButtonPressed();
    });
}

void CloseAfterInterstitial(Zid3UWindow& window, AdPlacement placement) {
    if (!window.TryPressButton()) return;
    RequestInterstitial(window, placement, [&window] {
        window.Close();
        window.ResetButtonPressed();
    });
}

}  // namespace Brova
