#pragma once

#include <string>

#include "engine/host/Device.h"
#include "toolkit/ads/WatchAdButtonView.h"
#include "toolkit/root/BehaviourHasInstance.h"

// What is left of the toolkit's ads and analytics in a game that takes both from its publisher.

namespace Engine {
class Label;
}

namespace VelmarTools::Ads {

enum class AdShowingState { Watched, Cancelled, Failed };

class X1X3EarningView : public Component {
public:
    Ref<Label> x1Amount;
    Ref<Label> x3Amount;
    Ref<Label> x3Multiplier;
    Ref<WatchAdButtonView> x3Button;
    Ref<Button> x1Button;
    bool dollarSign = true;
};

}  // namespace VelmarTools::Ads

namespace VelmarTools::Analytics {

/// Reports nothing.
class AnalyticsEventManager : public BehaviourHasInstance<AnalyticsEventManager> {
public:
    static bool internet() { return Device::facts().internetReachable; }
    static std::string internetStr() { return internet() ? "available" : "not_available"; }

    void LevelStart(int /*levelNumber*/) {}
    void LevelFailed(int /*levelNumber*/) {}
    void LevelFinish(int /*levelNumber*/) {}
    void OnAdPressed(AdType /*type*/, const std::string& /*placement*/, bool /*available*/) {}
    void OnAdShowingFinished(AdType /*type*/, const std::string& /*placement*/,
                             AdShowingState /*state*/) {}
};

}  // namespace VelmarTools::Analytics
