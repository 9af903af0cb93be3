#pragma once

#include "engine/core/Math.h"
#include "toolkit/Prelude.h"

/// A line or a segment whose ends coincide counts as that point.
namespace VelmarTools::GeometryUtils {

/// Where the point's projection lies: 0 at `linePt1`, 1 at `linePt2`, and unbounded.
float GetProjectionBarycentric(Vec3 pt, Vec3 linePt1, Vec3 linePt2);
float CalcDistSqrToLine(Vec3 pt, Vec3 linePt1, Vec3 linePt2);
float CalcDistSqrToSegment(Vec3 pt, Vec3 segmPt1, Vec3 segmPt2);

/// Pulls a point that lies outside onto the border, straight toward the centre.
Vec2 GetClosestPtFromPtToSquare(Vec2 pt, Vec2 squareCenter, Vec2 squareSize);

/// Zero when `projectOn` is.
Vec3 Project(Vec3 vector, Vec3 projectOn);

}  // namespace VelmarTools::GeometryUtils
