#pragma once

#include <cstdint>

/// Nothing creates these any more. They stay in the schema so that older saves load.
namespace Brova {

struct BrovaSkinsData {
    int32_t activeSkinIndex = 0;
};

struct BrovaSkin {
    int64_t id = 0;
    bool locked = false;
    bool bought = false;
    bool shownAvailable = false;
};

struct NeedleSkin {
    bool _ = false;
};

struct CupboardSkin {
    bool _ = false;
};

}  // namespace Brova
