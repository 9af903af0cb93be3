#pragma once

#include "engine/core/Event.h"
#include "services/ads/AdPlacement.h"

// Requests to the ad facade whose completion is skipped once its owner is gone.

namespace Brova {

void RequestInterstitial(Engine::Object& owner, AdPlacement placement, Engine::Action onComplete,
                         bool showCondition = true);
void RequestVideo(Engine::Object& owner, AdPlacement placement,
                  std::function<void(bool earned)> onComplete, bool showCondition = true);

}  // namespace Brova
