#pragma once

#include <vector>

#include "game/levels/BrovaLevelView.h"
#include "game/levels/LevelType.h"

namespace Brova::Closet {

/// A level's template, and the list that it comes from.
struct ClosetLevel {
    Ref<BrovaLevelView> view;
    LevelType type = LevelType::Regular;  ///< Any other makes it a gift.
};

/// The game's levels from the bottom shelf up: a bonus level follows every fifth regular one, but
/// the last bonus level is never placed. Loads every template, and leaves out those that fail.
std::vector<ClosetLevel> LoadClosetOrder();

}  // namespace Brova::Closet
