#pragma once

#include <cstdint>

namespace Brova {

struct RouletteTag {
    bool _ = false;
};

/// The last free spin, on the entity that carries RouletteTag.
struct TimeStamp {
    int64_t ticks = 0;  ///< Local time, in 100 ns ticks since 0001-01-01; -1 in a new game.
};

}  // namespace Brova
