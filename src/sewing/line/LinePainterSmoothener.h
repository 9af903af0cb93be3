#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Line::LinePainterSmoothener {

struct SmoothInfo {
    float segmentLength = 0;
    int smooth = 0;  ///< Spline points per segment.
};

SmoothInfo CalcSmoothParams(float speed);

/// The uniform Catmull-Rom spline, at `t` of the way from `p1` to `p2`.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
/// An open spline through all of the points.
std::vector<Vec3> CatmullRom(std::span<const Vec3> points, int subdivisions);
/// All of the points, and more between them, about `spacing` apart, on cubic Hermite curves.
std::vector<Vec3> ThroughKeyedCurves(std::span<const Vec3> points, float spacing);

}  // namespace Line::LinePainterSmoothener
