#pragma once

#include <cstdint>

namespace VelmarTools::ECSGame {

/// One UTF-16 code unit of a text that an entity keeps in a buffer.
struct StringChar {
    static constexpr int MaxStringChars = 100;  ///< Room reserved at first; longer texts grow.

    int32_t charInt = 0;
};

/// Lets saved data refer to an entity. Ids start at 1; -1 stands for none.
struct Id {
    int64_t id = 0;
};

struct Ids {
    int64_t maxUsedId = 0;
};

struct GameTimeData {
    int64_t lastOnlineTimestamp =
        0;                      ///< UTC, in 100 ns ticks since 0001-01-01; -1 if never stepped.
    float totalOnlineTime = 0;  ///< Seconds, over all runs.
    float totalOfflineTime = 0;
};

}  // namespace VelmarTools::ECSGame
