#pragma once

#include <cstdint>

/// Both live on the closet's entity. A toy is known by the text hash of its level's name.
namespace Brova::Closet {

struct ClosetInfo {
    int32_t openedToysCount = 0;
    int32_t lastPlayedToy = 0;
    int32_t lastPlayedToyHashcode = 0;
};

/// One element per toy, in the order in which they were first recorded.
struct ToyInfo {
    bool isLocked = false;
    int32_t starsCount = 0;
    int32_t toyHashcode = 0;
};

}  // namespace Brova::Closet
