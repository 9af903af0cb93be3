/*
 * Ties two scene components to the ad facade. One follows the facade's availability event while
 * enabled; the other measures idle time each frame and asks for an interstitial after the
 * configured delay.
 */
#include "services/ads/AdHandlers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/GameConfig.h"
#include "services/ads/BrovaPalvoManager.h"

namespace Brova {

void AdBlockerHandler::OnCreate() {
    blocker = node().FindChild("Blocker");
    if (!blocker) Log::Info("ad blocker not found");
}

void AdBlockerHandler::OnEnable() {
    BrovaPalvoManager& ads = *BrovaPalvoManager::instance();
    ads.RewardedAvailableChanged.Subscribe(*this, &AdBlockerHandler::OnRewardedStateChanged);
    // The event is raised only on a change, so the present state must be applied by hand.
    OnRewardedStateChanged(ads.IsRevardedAvailable());
}

void AdBlockerHandler::OnDisable() {
    // The facade may already be gone, for example while the scene is torn down.
    if (const auto ads = BrovaPalvoManager::instance()) {
        ads->RewardedAvailableChanged.Unsubscribe(*this);
    }
}

void AdBlockerHandler::OnRewardedStateChanged(bool available) {
    if (blocker) blocker->SetActive(!available);
}

void NoTouchFSHandler::OnFrame() {
    const GameConfig& config = *GameConfig::instance;
    if (!config.showNoTouchFs) return;
    if (Input::pointerHeld() || !Input::fingers().empty()) return RestartIdleTime();
    if (Time::time() - lastTouchTime <= config.noTouchFsDelay) return;

    // Restarted before the request, or the next frame would ask again. The completion restarts it
    // once more, so time spent in the ad does not count as idle.
    RestartIdleTime();
    BrovaPalvoManager::instance()->InterstitialShow(
        [self = Ref(*this)] {
            if (self) self->RestartIdleTime();
        },
        AdPlacement::mainMenu_noTouch_fs);
}

void NoTouchFSHandler::RestartIdleTime() {
    lastTouchTime = Time::time();
}

}  // namespace Brova
