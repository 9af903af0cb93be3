#pragma once

#include "game/Prelude.h"

namespace Engine {
class Node;
}

namespace Brova {
class GameConfig;
}

// What the main scene holds for all levels.
namespace Brova::Content {

/// The balance values that the levels are made for.
void TuneSewing(GameConfig& config);

/// The pooled effects and the gold thread's lights.
void BuildSewingScene(Node& holder);

}  // namespace Brova::Content
