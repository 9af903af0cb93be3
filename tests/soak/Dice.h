#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace Testing {

/// Random numbers apart from the game's own, and the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return low + int(engine_() % unsigned(high - low + 1)); }
    float Share() { return float(Between(0, 9999)) / 10000; }
    bool Chance(float share) { return Share() < share; }

    template <class Range>
    auto OneOf(const Range& range) {
        return *std::next(std::begin(range), Between(0, int(std::size(range)) - 1));
    }
    template <class T>
    T OneOf(std::initializer_list<T> list) {
        return OneOf<std::initializer_list<T>>(list);
    }

private:
    std::mt19937 engine_;
};

}  // namespace Testing
