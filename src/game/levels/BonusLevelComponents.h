#pragma once

#include <cstdint>

#include "game/levels/LevelType.h"

namespace Brova {

/// Lives on the entity that carries LocationsData.
struct BonusLevelIndexTag {
    int32_t levelIndex = 0;  ///< The last bonus level accepted; -1 before the first.
};

struct BonusLevelPriority {
    bool hasPriority = false;
    LevelType levelType = LevelType::Regular;
    int32_t priorityIndex = 0;
    int32_t currentTypeIndex = 0;
};

}  // namespace Brova
