#pragma once

#include <cstdint>

/// Each family of skins has one entity, with SkinsData, a Skin buffer and the family's marker.
namespace VelmarTools::ECSGame {

struct SkinsData {
    int32_t activeSkinInd = 0;
};

/// One element per skin, in the order of the family's view configs.
struct Skin {
    bool locked = false;
};

struct MoneySkin {
    bool _ = false;
};

struct ProgressSkin {
    int32_t percentsProgress = 0;  ///< Not capped at 100.
    int32_t skinIndToUnlock = 0;   ///< -1 when no skin is locked.
};

}  // namespace VelmarTools::ECSGame
