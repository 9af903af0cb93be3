#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace Engine {
class Button;
}

namespace VelmarTools::Ads {

enum class AdType { Rewarded, Interstitial };

/// A button that offers an ad. With `AdsManager` switched off, no ad is ever watched.
class WatchAdButtonView : public Component {
public:
    AdType type = AdType::Rewarded;
    Ref<Button> button;
    Ref<Node> availableParent;
    Ref<Node> notAvailableParent;
    std::string nameInAnalytics;

    void SubscribeAdWatched(const Action& /*onWatchFinished*/) {}
    void SubscribeAdWatched(const std::function<void(bool rewarded)>& /*onWatchFinished*/) {}
};

}  // namespace VelmarTools::Ads
