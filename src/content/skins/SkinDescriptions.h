#pragma once

#include <string_view>

#include "content/levels/Stitches.h"
#include "rewards/skins/BrovaSkinViewConfig.h"

// The contents of skins/catalog.json. Pictures are paths under "ui/".
namespace Brova::Content {

struct SkinDescription {
    std::int64_t id = noId;  ///< Saves hold it: never change or reuse one.
    std::string name;
    std::string icon;
    bool startClaimed = false;
    int price = 0;
    bool isForAd = false;
    bool isUnique = false;
    SkinLockType lockType = SkinLockType::None;

    ThreadLook thread;    ///< Of a thread.
    std::string picture;  ///< Of a background.
};

struct SkinDescriptions {
    std::vector<SkinDescription> threads;
    std::vector<SkinDescription> hands;
    std::vector<SkinDescription> backgrounds;
};

/// Throws `std::runtime_error` for a field that is wrong or unknown, for an id that is used twice,
/// and for a kind with no skin to start in.
SkinDescriptions ReadSkinDescriptions(std::string_view text);

}  // namespace Brova::Content
