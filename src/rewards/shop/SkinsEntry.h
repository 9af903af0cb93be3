#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {
class UISpark;
}

namespace Brova {

/// Lights the two marks of an entry to the shop, either of which may be absent: the badge for a
/// thread that has newly become affordable, the spark while any can be bought.
void UpdateSkinsEntry(Ref<Node> badge, Ref<UISpark> spark);

}  // namespace Brova
