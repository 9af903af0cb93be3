/*
 * Builds every shape here from filled triangles and lines passed to DebugDraw. The sphere and the
 * solid box faces go through FillQuad, while the other box functions and the beam all end in the
 * DrawCube that takes a rotation.
 */
#include "toolkit/debugging/GizmosUtils.h"

#include "engine/render/DebugDraw.h"

namespace VelmarTools::GizmosUtils {
namespace {

/// The corners go around the quad.
void FillQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Color& col) {
    // Both triangles share the diagonal from a to c, so corners in a crossing order would not
    // cover the quad.
    DebugDraw::Fill({{a, b, c}, col});
    DebugDraw::Fill({{a, c, d}, col});
}

}  // namespace

void DrawSphere(Vec3 pos, float radius, const Color& col) {
    // Steps of 180 / 12 = 15 degrees: 12 reach from pole to pole, and 24 sectors close the circle.
    constexpr int rings = 12;
    const auto point = [&](int ring, int sector) {
        const Vec2 angles = Vec2(ring, sector) * (180.f / rings);
        return pos + FromEuler({angles, 0}) * Vec3(0, radius, 0);
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int sector = 0; sector < 2 * rings; ++sector) {
            FillQuad(point(ring, sector), point(ring, sector + 1), point(ring + 1, sector + 1),
                     point(ring + 1, sector), col);
        }
    }
}

void DrawCube(Vec3 pos, Vec3 size, Quat rotation, const Color& col, bool wire) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const auto arm = [&](int axis) { return axes[axis % 3] * (size[axis % 3] / 2); };
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 u = arm(axis + 1);
        const Vec3 v = arm(axis + 2);
        for (const Vec3& face : {pos + arm(axis), pos - arm(axis)}) {
            // Each face draws just its two edges along v, so six faces give the twelve edges once
            // each.
            if (wire) {
                // The other two edges of this face belong to the faces of another axis.
                DebugDraw::Line(face + u - v, face + u + v, col);
                DebugDraw::Line(face - u - v, face - u + v, col);
            } else {
                FillQuad(face - u - v, face + u - v, face + u + v, face - u + v, col);
            }
        }
    }
}

void DrawCube(Vec3 pos, Vec3 size, const Color& col, bool wire) {
    DrawCube(pos, size, noRotation, col, wire);
}

void DrawWireCube(Vec3 pos, Vec3 size, const Color& col) {
    DrawCube(pos, size, col, true);
}

void DrawLine(Vec3 pt1, Vec3 pt2, float width, const Color& col) {
    // The length goes on z, the axis that LookRotation turns toward pt2.
    const Vec3 size(width, width, glm::distance(pt1, pt2));
    DrawCube((pt1 + pt2) / 2.f, size, LookRotation(pt2 - pt1), col, false);
}

}  // namespace VelmarTools::GizmosUtils
