#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Engine {

/// Tangents are slopes: value per unit of time.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A scalar curve through keys, cubic Hermite between them and constant beyond the ends.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);

    static Curve Constant(float value);
    static Curve Linear(float from, float to);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    /// Sorted by time.
    const std::vector<CurveKey>& keys() const { return keys_; }

    /// Returns the key's index. A key at the same time is replaced.
    size_t AddKey(CurveKey key);
    size_t ReplaceKey(size_t index, CurveKey key);
    void RemoveKey(size_t index);
    void SetValue(size_t index, float value) { keys_.at(index).value = value; }
    void Clear() { keys_.clear(); }

    /// Gives both sides of each key the mean of the slopes to its neighbours.
    void EvenOutTangents();

private:
    std::vector<CurveKey> keys_;
};

}  // namespace Engine
