/*
 * Stores a curve as keys sorted by time and interpolates between the two that surround the asked
 * time. AddKey keeps the times sorted and distinct, and the constructor and ReplaceKey go through
 * it. Evaluate depends on both: its binary search needs the order, and its division needs a gap
 * between neighbours.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Curve::Curve(std::initializer_list<CurveKey> keys) {
    for (const CurveKey& key : keys) AddKey(key);
}

Curve Curve::Constant(float value) {
    return Linear(value, value);
}

Curve Curve::Linear(float from, float to) {
    const float slope = to - from;
    return {{0, from, slope, slope}, {1, to, slope, slope}};
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
    if (next == keys_.begin()) return next->value;
    const CurveKey& from = *(next - 1);
    if (next == keys_.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The first term eases between the values, the second bends the path to the tangents.
    // Linear(0, 10) at 0.25 gives 1.5625 + 0.9375 = 2.5.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

size_t Curve::AddKey(CurveKey key) {
    auto place = std::ranges::lower_bound(keys_, key.time, {}, &CurveKey::time);
    if (place != keys_.end() && place->time == key.time) {
        *place = key;
    } else {
        place = keys_.insert(place, key);
    }
    return static_cast<size_t>(place - keys_.begin());
}

size_t Curve::ReplaceKey(size_t index, CurveKey key) {
    // A bad index throws here, before anything changes. The key may land at another index, or
    // replace a third key that has its new time.
    RemoveKey(index);
    return AddKey(key);
}

void Curve::RemoveKey(size_t index) {
    if (index >= keys_.size()) throw std::out_of_range("The curve has no such key");
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Curve::EvenOutTangents() {
    if (keys_.size() < 2) return;
    const auto slopeAfter = [this](size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    // An end key has one neighbour, so that slope counts twice: slopes of 2 and 4 give the three
    // keys 2, 3 and 4.
    for (size_t i = 0; i < keys_.size(); ++i) {
        const float before = slopeAfter(i == 0 ? 0 : i - 1);
        const float after = slopeAfter(std::min(i, keys_.size() - 2));
        keys_[i].inTangent = keys_[i].outTangent = (before + after) / 2;
    }
}

}  // namespace Engine
