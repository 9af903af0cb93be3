#pragma once

#include "content/Prelude.h"

namespace Engine {
class Node;
}

namespace Brova::Content {

/// The level view, with every list of the level catalogue by reference. Each level brings its own
/// camera and background.
void AddLevelsView(Node& node);

/// The name, icon and colour of each type of level.
void AddLevelsConfig(Node& node);

}  // namespace Brova::Content
