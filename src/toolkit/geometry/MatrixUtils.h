#pragma once

#include "engine/core/Math.h"
#include "toolkit/Prelude.h"

/// The parts of a transform that was built with a positive scale.
namespace VelmarTools::MatrixUtils {

inline Vec3 ExtractPosition(const Mat4& matrix) {
    return matrix[3];
}

inline Quat ExtractRotation(const Mat4& matrix) {
    return LookRotation(matrix[2], matrix[1]);
}

inline Vec3 ExtractScale(const Mat4& matrix) {
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

}  // namespace VelmarTools::MatrixUtils
