/*
 * Relates points to lines, segments and rectangles. The line, segment and vector functions all
 * rest on GetProjectionBarycentric.
 */
#include "toolkit/geometry/GeometryUtils.h"

#include "toolkit/numbers/MathUtils.h"

namespace VelmarTools::GeometryUtils {

float GetProjectionBarycentric(Vec3 pt, Vec3 linePt1, Vec3 linePt2) {
    const Vec3 along = linePt2 - linePt1;
    // For the point (3, 5, 0) and a line from the origin to (4, 0, 0) this is 12 / 16 = 0.75.
    return SqrLength(along) > 0 ? glm::dot(pt - linePt1, along) / SqrLength(along) : 0;
}

float CalcDistSqrToLine(Vec3 pt, Vec3 linePt1, Vec3 linePt2) {
    const float t = GetProjectionBarycentric(pt, linePt1, linePt2);
    return SqrLength(pt - LerpUnclamped(linePt1, linePt2, t));
}

float CalcDistSqrToSegment(Vec3 pt, Vec3 segmPt1, Vec3 segmPt2) {
    const float t = GetProjectionBarycentric(pt, segmPt1, segmPt2);
    return SqrLength(pt - Lerp(segmPt1, segmPt2, t));
}

Vec2 GetClosestPtFromPtToSquare(Vec2 pt, Vec2 squareCenter, Vec2 squareSize) {
    const Vec2 offset = pt - squareCenter;
    // With size (4, 4) and offset (4, 1) the shares are 0.5 and 2; the smaller pulls the point to
    // offset (2, 0.5), on the border.
    const Vec2 shares = squareSize * 0.5f / glm::abs(offset);
    float share = 1;
    for (const float each : {shares.x, shares.y}) {
        if (Utils::IsSane(each)) share = std::min(share, each);
    }
    return share == 1 ? pt : squareCenter + offset * share;
}

Vec3 Project(Vec3 vector, Vec3 projectOn) {
    return projectOn * GetProjectionBarycentric(vector, Vec3(0), projectOn);
}

}  // namespace VelmarTools::GeometryUtils
