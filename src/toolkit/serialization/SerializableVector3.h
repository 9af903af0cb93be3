#pragma once

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// A vector as a plain record, for stored data that must not depend on the engine's type.
struct SerializableVector3 {
    float x = 0, y = 0, z = 0;

    SerializableVector3() = default;
    SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
    SerializableVector3(Vec3 v) : x(v.x), y(v.y), z(v.z) {}

    Vec3 ToVec() const { return {x, y, z}; }
    operator Vec3() const { return ToVec(); }
    std::string ToString() const { return fmt::format("[{0}, {1}, {2}]", x, y, z); }
};

}  // namespace VelmarTools
