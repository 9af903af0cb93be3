#pragma once

#include "content/Prelude.h"
#include "engine/scene/Node.h"

namespace Brova::Content {

/// The debug panel and all that it shows over the game. It comes last in the main scene.
void BuildDebugTools(Node& holder);

/// The publisher's frame-rate overlay; it starts inactive.
Node& BuildFrameRateOverlay(Node& holder);

}  // namespace Brova::Content
