/*
 * Small value helpers for vectors, quaternions and colours. Each returns a new value and leaves
 * its arguments alone; the checks and the removal of small components apply the scalar functions
 * to each component.
 */
#pragma once

#include "engine/core/Math.h"
#include "toolkit/Prelude.h"
#include "toolkit/numbers/MathUtils.h"

namespace VelmarTools::Utils {

inline bool IsSane(Vec2 v) {
    return IsSane(v.x) && IsSane(v.y);
}
inline bool IsSane(Vec3 v) {
    return IsSane(v.x) && IsSane(v.y) && IsSane(v.z);
}
// Tests only that the parts are finite, not that the length is 1.
inline bool IsSane(Quat q) {
    return IsSane(Vec3(q.x, q.y, q.z)) && IsSane(q.w);
}

/// Component by component; the lower bound is tested first.
template <glm::length_t Size>
glm::vec<Size, float> Clamp(glm::vec<Size, float> v, glm::vec<Size, float> min,
                            glm::vec<Size, float> max) {
    // With reversed bounds the result depends on the value: for a minimum of 5 and a maximum of 3,
    // a 4 becomes 5 and a 6 becomes 3.
    for (int i = 0; i < Size; ++i) v[i] = v[i] < min[i] ? min[i] : std::min(v[i], max[i]);
    return v;
}

inline Vec3 RemoveSmallComponents(Vec3 v, float eps) {
    return {ZeroIfSmaller(v.x, eps), ZeroIfSmaller(v.y, eps), ZeroIfSmaller(v.z, eps)};
}

/// Not normalised.
inline Vec3 GetPerpendicular(Vec3 dir) {
    // A cross product vanishes when `dir` is parallel to its axis, so the longer of the two is
    // kept: (0, 1, 0) gives (1, 0, 0). A zero `dir` gives zero.
    const Vec3 acrossUp = glm::cross(dir, Vec3(0, 1, 0));
    const Vec3 acrossForward = glm::cross(dir, Vec3(0, 0, 1));
    return SqrLength(acrossUp) > SqrLength(acrossForward) ? acrossUp : acrossForward;
}

inline Vec3 Rotate(Vec3 v, Quat rotation) {
    return rotation * v;
}
/// Counter-clockwise, like `Rotate90`.
inline Vec2 Rotate(Vec2 v, float degrees) {
    return Rotated(v, degrees);
}
inline Vec2 Rotate90(Vec2 v) {
    return {-v.y, v.x};
}

inline Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}
inline Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}
inline Vec2 YZ(Vec3 v) {
    return {v.y, v.z};
}
inline Vec3 ToXZ(Vec2 v) {
    // The vector's y becomes z, so `XZ` undoes this.
    return {v.x, 0, v.y};
}

inline Vec2 XTo(Vec2 v, float x) {
    return {x, v.y};
}
inline Vec2 YTo(Vec2 v, float y) {
    return {v.x, y};
}
inline Vec3 ZTo(Vec2 v, float z) {
    return {v.x, v.y, z};
}
inline Vec3 XTo(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 YTo(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 ZTo(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Vec3 XTo0(Vec3 v) {
    return XTo(v, 0);
}
inline Vec3 YTo0(Vec3 v) {
    return YTo(v, 0);
}
inline Vec3 ZTo0(Vec3 v) {
    return ZTo(v, 0);
}

constexpr Color AlphaTo(Color color, float a) {
    return color.WithAlpha(a);
}

}  // namespace VelmarTools::Utils
