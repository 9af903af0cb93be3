#pragma once

#include <cstdint>

/// The hints left. Saves know this type without a namespace.
struct TipsCount {
    int32_t count = 0;
};
