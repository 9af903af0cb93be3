#pragma once

#include "content/Prelude.h"
#include "engine/scene/Node.h"
#include "platform/desktop/Card.h"

// Everything that is drawn over the level. Each is built under the holder of its scene.

namespace Brova {
class BrovaWindows;
class Loader;
}  // namespace Brova

namespace Brova::Content {

/// Its `remoteConfig` is left to the caller.
Loader& BuildLoadingScreen(Node& holder);
/// Starts decoding its largest pictures and drawing its glyphs, so that the first frame need not
/// wait for them.
void PrefetchLoadingScreen(int screenWidth);

/// The placeholder ads, the banner and the privacy screen, all under one root.
Platform::DesktopViews BuildPublisherViews(Node& holder);

/// The level screen, the router with every window, the coin counter and the coin burst.
BrovaWindows& BuildScreens(Node& holder);

}  // namespace Brova::Content
