#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// A ball that is dropped at 0 and comes to rest at 1, after three ever lower bounces.
float Bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    if (x < 2) return (x - 1.5f) * (x - 1.5f) + 0.75f;
    if (x < 2.5f) return (x - 2.25f) * (x - 2.25f) + 0.9375f;
    return (x - 2.625f) * (x - 2.625f) + 0.984375f;
}

float Flash(float t) {
    constexpr float arrival = 0.6f, recoil = 0.04f;
    if (t < arrival) return t / arrival * (2 - t / arrival);
    return 1 - recoil * std::sin((t - arrival) / (1 - arrival) * pi);
}

/// The "in" form of each family, in the order of `Ease`.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },  // Overshoots by a tenth.
    [](float t) { return 1 - Bounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    if (ease == Ease::OutFlash) return Flash(t);
    const int index = int(ease) - int(Ease::InSine);
    const auto in = families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
