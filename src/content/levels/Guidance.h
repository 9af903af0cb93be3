#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Sewing {
class SewingHole;
class SewingTutorial;
}  // namespace Sewing

namespace Brova::Content {

/// The pointing hand. `order` begins at the thread's start; it is empty for a star chain.
SewingTutorial& AddGuide(Node& level, Camera& camera, const std::vector<Ref<SewingHole>>& order);

/// The hint with its comet. `pathLength` is how far the comet has to fly.
void AddHint(Node& level, const std::vector<Ref<SewingHole>>& order, float pathLength);

}  // namespace Brova::Content
