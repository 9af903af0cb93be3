/*
 * Supplies the scalar, vector and rotation helpers that the engine shares, all free of state. Most
 * of the care goes into edge cases: zero lengths, equal ends, rounding just past a limit. Repeat
 * underlies the wrapping of angles, TruncateToInt the conversions to int, and UnitOrZero the
 * directions.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float shortestDirection = 0.00001f;

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > shortestDirection ? v / length : V(0);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // The ends may be in either order: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    const float gap = target - current;
    return std::abs(gap) <= maxDelta ? target : current + (gap < 0 ? -maxDelta : maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float gap = glm::distance(current, target);
    // The test for 0 matters when maxDistance is negative, where the division below would be by
    // zero.
    if (gap == 0 || gap <= maxDistance) return target;
    return current + (target - current) * (maxDistance / gap);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down lifts negatives: -30 with length 360 becomes -30 + 360 = 330. A tiny negative
    // value can round to `length` itself.
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

float PingPong(float value, float length) {
    // With length 3, the value 4 is one past the peak and gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it, or a value out of range, to int is
    // undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

float SignedAngle(Vec2 from, Vec2 to) {
    if (from == Vec2(0) || to == Vec2(0)) return 0;
    // Both arguments scale with the two lengths, so the vectors need not be of unit length.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float sin = std::sin(glm::radians(degrees));
    const float cos = std::cos(glm::radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm indexes by column, then row. Rounding can push the sine past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    Vec3 angles{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    if (std::abs(sinX) > 0.999999f) {
        // Looking straight up or down, y and z turn about the same axis: y takes all of it.
        angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
    }
    const auto wrap = [](float radians) {
        // Repeat may return exactly 360; fmod turns that into 0.
        return std::fmod(Repeat(glm::degrees(radians), 360), 360.f);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return noRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so it cannot fix the roll: take the shortest turn
    // from the z axis.
    if (x == Vec3(0)) return Quat(Vec3(0, 0, 1), z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
    // The dot product is the cosine of half the angle. A quaternion and its negative are the same
    // rotation, hence the absolute value.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace Engine
