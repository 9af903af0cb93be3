/*
 * Adapts the engine's generator to inclusive integer ends, 64-bit values and weighted choice.
 */
#include "toolkit/numbers/RandomValues.h"

#include <limits>
#include <numeric>

#include "engine/core/Random.h"

namespace VelmarTools::Utils {
namespace {

constexpr int smallestInt = std::numeric_limits<int>::min();
constexpr int largestInt = std::numeric_limits<int>::max();

}  // namespace

int RandomInt() {
    return Engine::Random::Range(smallestInt, largestInt);
}

std::int64_t RandomLong() {
    const auto high = static_cast<std::uint64_t>(RandomInt());
    // A negative low half is sign-extended and borrows one from the high half; the unsigned sum
    // wraps without overflow.
    const auto low = static_cast<std::uint64_t>(RandomInt());
    return static_cast<std::int64_t>((high << 32) + low);
}

int Random(int from, int to) {
    // The engine's upper bound is exclusive, and `to` + 1 may not exist.
    if (to < largestInt) return Engine::Random::Range(from, to + 1);
    // Drawing one lower and adding 1 afterwards reaches `to` without computing `to` + 1.
    if (from > smallestInt) return Engine::Random::Range(from - 1, to) + 1;
    // Over the full range neither end can move, so the sign is drawn first; each half has 2^31
    // values.
    const bool negative = RandomInd(2) == 0;
    return negative ? Random(smallestInt, -1) : Random(0, largestInt);
}

float Random(float from, float to) {
    return Engine::Random::Range(from, to);
}

float RandomBetween(float a, float b) {
    return Random(std::min(a, b), std::max(a, b));
}

bool Chance(float chance) {
    return Engine::Random::Value() < chance;
}

int RandomFromProbabilities(std::span<const float> weights) {
    float rest = std::accumulate(weights.begin(), weights.end(), 0.f) * Engine::Random::Value();
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Weights 1 and 3 with a draw of 0.5 start at 2, then go to 1 and -2, which picks index 1.
        rest -= weights[i];
        if (rest < 0) return i;
    }
    return LastInd(weights);
}

int RandomInd(int count) {
    return Engine::Random::Range(0, count);
}

}  // namespace VelmarTools::Utils
