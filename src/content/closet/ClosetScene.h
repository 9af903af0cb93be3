#pragma once

#include "content/Prelude.h"
#include "rewards/closet/ToysCloset.h"

namespace Brova::Content {

/// Adds the closet, hidden, to the running main scene. No part of the game's own flow does.
Closet::ToysCloset& AddCloset();

}  // namespace Brova::Content
