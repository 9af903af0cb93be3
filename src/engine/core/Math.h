#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// World space has x to the right, y up and z away from the camera. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Straight (not premultiplied) RGBA, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return float((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;

    static const Color white, black, clear, red, green, blue, yellow, gray;
};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 1, 0, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};

/// An axis-aligned rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// The left and bottom edges are inside, the right and top ones are not.
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< Half the size.

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Of unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline constexpr float pi = 3.14159265358979f;
inline const Quat noRotation{1, 0, 0, 0};

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, 0 to 1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
/// Wraps into 0 to `length`, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, -180 to 180.
float DeltaAngle(float from, float to);

/// Halves go to the even neighbour. These four saturate, and NaN gives 0.
int RoundToInt(double value);
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The unit vector, or zero for a vector no longer than 0.00001.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
/// Counter-clockwise is positive.
float SignedAngle(Vec2 from, Vec2 to);
Vec2 Rotated(Vec2 v, float degrees);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromAngleZ(float degrees) {
    return FromEuler({0, 0, degrees});
}
/// Each angle is 0 to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose z axis is `forward` and whose y axis is nearest to `up`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace Engine
