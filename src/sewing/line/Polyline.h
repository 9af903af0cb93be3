#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Line {

inline Vec3 AtDepth(Vec2 point, float z) {
    return {point, z};
}

/// The point on the plane z = 0, in which lines are drawn.
inline Vec3 Flat(Vec2 point) {
    return {point, 0};
}

inline float PolylineLength(std::span<const Vec3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

/// Needs two points.
inline float LastSegmentLength(std::span<const Vec3> points) {
    return glm::distance(points[points.size() - 2], points.back());
}

/// The point `distance` from `from` on the way to `to`, or past it; `from` when the two coincide.
template <class Vec>
Vec Toward(Vec from, Vec to, float distance) {
    return from + Normalized(to - from) * distance;
}

}  // namespace Line
