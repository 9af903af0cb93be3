#pragma once

#include "game/Prelude.h"

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

namespace Brova::Content {

struct LevelDescription;

/// The manager, the stars, the picture and the tip of a star chain, and its camera's zoom.
void AddStarChain(Node& level, Camera& camera, const LevelDescription& description);

}  // namespace Brova::Content
