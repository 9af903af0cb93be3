#pragma once

#include <cstdint>

namespace Brova {

/// The occasions that have a sound.
enum class SoundPlacement : std::int32_t {
    ButtonClick,
    WinLevel,
    Undo,
    ThreadingHole,
    WinStar1,
    WinStar2,
    WinStar3,
    coin1,
    coin2,
    coin3,
    coin4,
    Salute,
    None,
};

}  // namespace Brova
