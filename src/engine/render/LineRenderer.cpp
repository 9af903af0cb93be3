/*
 * Turns a line's points into a ribbon each time it is drawn. `Trace` fills a shared path with
 * world positions, widths and colours, the stroker builds a mesh from it, and the batcher draws
 * that. A visible shadow goes first and alters the path in place, which is why the path is traced
 * again for the line itself.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/render/Stroker.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

// Shared by all lines to reuse their storage, so a path holds only until the next `Trace`.
struct LineScratch {
    std::vector<Stroker::Point> path;
    Stroker stroker;
};

/// Fills `path` with the line's points in the world, less those too close to give a direction.
void Trace(const LineRenderer& line, float pixelSize, std::vector<Stroker::Point>& path) {
    path.clear();
    float length = 0;
    // A loop takes one step more: with 4 points, i = 4 wraps to point 0, so the closing edge
    // counts towards the length.
    for (size_t i = 0; i < line.points.size() + (line.loop ? 1 : 0); ++i) {
        Vec3 position = line.points[i % line.points.size()];
        if (!line.useWorldSpace) position = line.node().ToWorld(position);
        if (!path.empty()) {
            const float step = glm::length(Vec2(position - path.back().position));
            // Measured in the xy plane from the last point kept, so many tiny steps still add up
            // to a new point. The negated test also drops a step that is not a number.
            if (!(step > pixelSize / 4)) continue;
            length += step;
        }
        path.push_back({.position = position, .u = length});
    }
    // With a single point the length is 0 and the share below would divide by it.
    if (path.size() < 2) return;

    for (Stroker::Point& point : path) {
        // Points at x = 0, 1 and 4 have u = 0, 1 and 4, hence shares 0, 0.25 and 1.
        const float share = point.u / length;
        point.halfWidth =
            std::max(line.widthCurve.Evaluate(share) * line.widthMultiplier, 0.0f) / 2;
        point.color = Lerp(line.startColor, line.endColor, share);
        if (line.textureMode == LineTextureMode::Stretch) point.u = share;
    }
}

}  // namespace

float LineRenderer::startWidth() const {
    return widthCurve.keys().empty() ? 0 : widthCurve.keys().front().value;
}

void LineRenderer::setStartWidth(float width) {
    // With fewer than two keys, both ends would share one key and could not differ, so the curve
    // is first rebuilt as a constant.
    if (widthCurve.keys().size() < 2) widthCurve = Curve::Constant(startWidth());
    widthCurve.AddKey({widthCurve.keys().front().time, width});
}

float LineRenderer::endWidth() const {
    return widthCurve.keys().empty() ? 0 : widthCurve.keys().back().value;
}

void LineRenderer::setEndWidth(float width) {
    if (widthCurve.keys().size() < 2) widthCurve = Curve::Constant(endWidth());
    widthCurve.AddKey({widthCurve.keys().back().time, width});
}

Vec3 LineRenderer::sortingPoint() const {
    if (points.empty()) return node().position();
    const Vec3 middle = (points.front() + points.back()) / 2.0f;
    return useWorldSpace ? middle : node().ToWorld(middle);
}

void LineRenderer::Draw(Batcher& batcher) {
    if (points.size() < 2) return;
    auto& path = Service<LineScratch>().path;
    // The path is already in the world, so the node's transform must not apply again.
    batcher.SetTransform(Mat4(1));
    const float pixelSize = batcher.PixelSize(sortingPoint());
    const auto stroke = [&] {
        const Mesh& mesh = Service<LineScratch>().stroker.Build(path, loop, roundCaps, pixelSize);
        batcher.DrawTriangles(mesh.vertices, mesh.indices, nullptr, &material);
    };

    if (shadowColor.a > 0) {
        Trace(*this, pixelSize, path);
        for (Stroker::Point& point : path) {
            point.position += Vec3(shadowOffset, 0);
            // The shadow fades along with the line: alpha 0.5 over a point of alpha 0.5 gives
            // 0.25.
            point.color = shadowColor.WithAlpha(shadowColor.a * point.color.a);
        }
        stroke();
    }
    Trace(*this, pixelSize, path);
    stroke();
}

Bounds LineRenderer::bounds() const {
    Bounds box = BoundsAround(points, useWorldSpace ? Mat4(1) : node().localToWorld());
    const float halfWidth = std::max(startWidth(), endWidth()) * widthMultiplier / 2;
    if (!points.empty()) box.extents += Vec3(halfWidth, halfWidth, 0);
    return box;
}

}  // namespace Engine
