#pragma once

#include "content/Prelude.h"
#include "engine/scene/Node.h"

namespace Brova::Content {

/// All that lies over a level while it is played. Its parts start active, so that they are created
/// with the scene; the router hides what a level does not need.
void BuildLevelScreen(Node& screen);

/// Undo, restart, the hint, the hint offer, the skip and the auto-tighten toggle.
void AddLevelButtons(Node& area);

}  // namespace Brova::Content
