#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "toolkit/ads/WatchAdButtonView.h"

namespace Brova {

/// Covers a rewarded-ad button with its child "Blocker" while no video is available.
class AdBlockerHandler : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedStateChanged(bool available);

    Ref<Node> blocker;
};

/// Asks for an interstitial when the screen has been left alone for long.
class NoTouchFSHandler : public Component {
protected:
    void OnEnable() override { RestartIdleTime(); }
    void OnFrame() override;

private:
    void RestartIdleTime();

    float lastTouchTime = 0;
};

// Markers for scenes; they do nothing.
class NoTouchInterstitialDetector : public Component {};
class BrovaAdsManager : public Component {};
class BrovaWatchAdButtonView : public WatchAdButtonView {};

}  // namespace Brova
