/*
 * Each call to Next() advances one 64-bit state, and both Range() overloads and Value() draw
 * exactly one number from it. The functions in Random share one generator per run, so the order of
 * calls decides who gets which number.
 */
#include "engine/core/Random.h"

#include <bit>
#include <cmath>

#include "engine/core/PerRun.h"

namespace Engine {

RandomGenerator::RandomGenerator(std::uint32_t seed) : state_(seed) {
    // Neighbouring seeds start out alike.
    Next();
    Next();
}

std::uint32_t RandomGenerator::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), int(old >> 59));
}

int RandomGenerator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // The high half of the 64-bit product scales the draw into the span: a draw of 0x80000000 with
    // a span of 6 gives 3.
    const auto offset = std::int64_t((std::uint64_t{Next()} * std::uint64_t(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, so the largest draw gives exactly 1.
    return float(Next() >> 8) / float((1 << 24) - 1);
}

namespace Random {
namespace {
PerRun<RandomGenerator> shared;
}

void Seed(std::uint32_t seed) {
    *shared = RandomGenerator(seed);
}

int Range(int min, int max) {
    return shared->Range(min, max);
}

float Range(float min, float max) {
    return shared->Range(min, max);
}

float Value() {
    return shared->Value();
}

}  // namespace Random
}  // namespace Engine
