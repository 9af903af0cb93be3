/*
 * Stateless arithmetic on single numbers: curves, powers, range tests, signs and steps towards a
 * target. Arguments are not checked, so reversed bounds or values outside a function's domain
 * still give a result.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

#include "engine/core/Math.h"

namespace VelmarTools::Utils {

using Engine::RoundToInt;
using Engine::TruncateToInt;

constexpr float Sqr(float f) {
    return f * f;
}
inline float Sigmoid(float x) {
    return 1 / (std::exp(-x) + 1);
}
// Meant for s strictly between 0 and 1: at 0 and 1 it gives minus and plus infinity, beyond them
// NaN.
inline float SigmoidInverse(float s) {
    return -std::log(1 / s - 1);
}

/// Computed in single precision.
inline int Pow(int basE, int power) {
    // Above 2^24 a float can't hold every integer: 3^17 is 129140163, and the nearest float is
    // 129140160.
    return RoundToInt(std::pow(static_cast<float>(basE), static_cast<float>(power)));
}

/// 1 for a power of 0 or less.
template <std::floating_point Real>
constexpr Real PowerInt(Real v, int power) {
    Real result = 1;
    for (int i = 0; i < power; ++i) result *= v;
    return result;
}

/// From 0 up to 1, also for negative numbers.
template <std::floating_point Real>
Real Frac(Real v) {
    return v - std::floor(v);
}

constexpr bool Between(int val, int min, int max, bool including = true) {
    return (min < val && val < max) || (including && (val == min || val == max));
}

constexpr bool InRange(float v, float min, float max, bool including = true) {
    return including ? min <= v && v <= max : min < v && v < max;
}

inline float ZeroIfSmaller(float v, float eps) {
    return std::abs(v) < eps ? 0 : v;
}

constexpr int Sign(int v) {
    return v > 0 ? 1 : v == 0 ? 0 : -1;
}
constexpr int Sign(bool v) {
    return v ? 1 : -1;
}
// NaN fails both tests and gives -1.
constexpr int Sign(float v) {
    return v > 0 ? 1 : v == 0 ? 0 : -1;
}

inline double MoveTowards(double curr, double tgt, double maxDelta) {
    // Snapping to the target here keeps the step from overshooting: from 9 to 10 by 3 gives 10.
    if (std::abs(curr - tgt) <= maxDelta) return tgt;
    return curr < tgt ? curr + maxDelta : curr - maxDelta;
}

/// Unlike `std::clamp` it allows min > max, and then max wins.
constexpr double Clamp(double val, double min, double max) {
    return std::min(std::max(val, min), max);
}

/// `t` is clamped to [0, 1].
constexpr double Lerp(double from, double to, double t) {
    t = Clamp(t, 0, 1);
    return t * to + (1 - t) * from;
}

inline bool IsSane(double v) {
    return std::isfinite(v);
}

}  // namespace VelmarTools::Utils
