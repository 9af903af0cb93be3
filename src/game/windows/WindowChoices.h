#pragma once

#include "game/windows/Zid3UWindow.h"
#include "services/ads/AdPlacement.h"

// The two ways out of a window that pass an ad. Each is ignored while the window's latch is taken,
// and holds the latch until the ad is over.

namespace Brova {

/// Runs `onEarned` and closes; the window stays when the video is not watched to its end.
void CloseForVideo(Zid3UWindow& window, AdPlacement placement, Action onEarned);
void CloseAfterInterstitial(Zid3UWindow& window, AdPlacement placement);

}  // namespace Brova
