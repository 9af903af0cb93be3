#pragma once

#include <cstdint>

namespace Brova {

struct RateUsData {
    int32_t showTimes = 0;  ///< -1: never show the prompt again.
};

}  // namespace Brova
