/*
 * Builds circles, rectangles and paths out of single debug lines. The circle and quad functions
 * only choose a plane and corners, then hand over to DrawCircle or DrawRect; everything ends in
 * the DrawLine that takes two points. Nothing is kept between calls, so a shape has to be drawn
 * again each frame to stay visible.
 */
#include "sewing/development/DebugUtils.h"

#include "engine/render/DebugDraw.h"
#include "engine/render/RenderSettings.h"

namespace Sewing::DebugUtils {
namespace {

/// Starts at `center + first`, and turns towards `second`.
void DrawCircle(Vec3 center, Vec3 first, Vec3 second, Color color) {
    if (!RenderSettings::current().debugLines) return;
    constexpr int segments = 12;
    const auto point = [&](int i) {
        const float angle = 2 * pi * float(i) / segments;
        return center + first * std::cos(angle) + second * std::sin(angle);
    };
    // Twelve steps of 30 degrees; point(12) falls back on point(0) and closes the circle.
    for (int i = 0; i < segments; ++i) DrawLine(point(i), point(i + 1), color);
}

}  // namespace

void DrawCircleYAxis(Vec3 center, float radius, Color color) {
    // The centre's depth is dropped. The circle starts at the top and turns towards positive x.
    DrawCircle({center.x, center.y, 0}, {0, radius, 0}, {radius, 0, 0}, color);
}

void DrawCircleZAxis(Vec3 center, float radius, Color color) {
    DrawCircle(center, {0, 0, radius}, {radius, 0, 0}, color);
}

void DrawQuad(Vec3 corner, float width, float height, Color color) {
    const Vec3 origin(corner.x, 0.2f, corner.z);
    const Vec3 across(width, 0, 0);
    const Vec3 away(0, 0, height);
    DrawRect(origin, origin + away, origin + across + away, origin + across, color);
}

void DrawQuadYAxis(Vec2 corner, float width, float height, Color color, bool centered) {
    const Vec3 size(width, height, 0);
    // When centred, the given point is the middle: (4, 2) with a size of 2 by 2 spans (3, 1) to
    // (5, 3).
    const Vec3 min = Vec3(corner, 0) - (centered ? size / 2.f : Vec3(0));
    DrawRect(min, min + size, color);
}

void DrawRect(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // The first corner is repeated at the end, so five points give the four sides.
    DrawLine(std::array{a, b, c, d, a}, color, false);
}

void DrawRect(Vec3 min, Vec3 max, Color color) {
    // The two corners in between take their depth from min, so the shape is flat only if min and
    // max share one z.
    DrawRect(min, {max.x, min.y, min.z}, max, {min.x, max.y, min.z}, color);
}

void DrawLine(Vec3 start, Vec3 end, Color color) {
    DebugDraw::Line(start, end, color);
}

void DrawLine(std::span<const Vec3> points, Color color, bool drawPoints) {
    if (!RenderSettings::current().debugLines) return;
    for (size_t i = 0; i < points.size(); ++i) {
        // A line needs a point before it, so a single point gives at most its circle.
        if (i > 0) DrawLine(points[i - 1], points[i], color);
        if (drawPoints) DrawCircleYAxis(points[i], 0.1f, color);
    }
}

}  // namespace Sewing::DebugUtils
