#pragma once

#include "content/Prelude.h"
#include "engine/scene/Node.h"

namespace Brova::Content {

/// What lies over the level and the windows alike: the corner button, the coin counter, and the
/// coins that fly to it.
void BuildTopBar(Node& screen);

}  // namespace Brova::Content
