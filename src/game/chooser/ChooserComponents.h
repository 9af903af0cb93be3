#pragma once

#include <cstdint>

/// Both live on the level chooser's entity. A level is known by the text hash of its name.
namespace Brova {

struct SystemInfo {
    int32_t lastLevelHashcode = 0;
};

/// One element per completed level, in the order of completion.
struct LevelInfo {
    int32_t levelHashcode = 0;
};

}  // namespace Brova
