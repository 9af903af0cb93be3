#pragma once

#include <cstdint>

namespace Engine {

/// A small permuted congruential generator. Unlike the standard distributions, it gives the same
/// numbers with every standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0);

    std::uint32_t Next();
    /// From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// 0 to 1, both included.
    float Value();

private:
    std::uint64_t state_;
};

/// The run's shared generator, seeded by the host.
namespace Random {

void Seed(std::uint32_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

}  // namespace Random
}  // namespace Engine
