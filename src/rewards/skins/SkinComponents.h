#pragma once

#include <cstdint>

/// Only the presence of a tag counts; its field `_` is never read.
namespace Brova {

/// A kind of skin has one controller entity, with the kind's tag and ActiveSkinId.
struct LineSkins {
    bool _ = false;
};
struct HandSkins {
    bool _ = false;
};
struct BackgroundSkins {
    bool _ = false;
};
struct ActiveSkinId {
    int64_t activeSkinId = 0;
};

/// A skin is an entity with its config's id, one of the three kind tags and any of the state tags.
struct BrovaSkinId {
    int64_t id = 0;
};
struct BrovaLineSkin {
    bool _ = false;
};
struct BrovaHandSkin {
    bool _ = false;
};
struct BrovaBackgroundSkin {
    bool _ = false;
};

struct SkinOwned {
    bool _ = false;
};
/// Cannot be bought, taken for an ad or selected.
struct SkinLocked {
    bool _ = false;
};
/// Costs a rewarded ad instead of coins.
struct SkinForAd {
    bool _ = false;
};
/// Not yet announced as affordable.
struct SkinNotShownAvailable {
    bool _ = false;
};
/// Unlocked by the gift progression when progress reaches target.
struct SkinProgressiveLock {
    float target = 0;
    float progress = 0;
};
/// On at most one skin: the one that the gift progression fills.
struct WinProgressTarget {
    bool _ = false;
};

}  // namespace Brova
