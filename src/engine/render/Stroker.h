#pragma once

#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Turns a path into triangles with round joins and edges that fade over one pixel. It keeps its
/// buffers from one path to the next.
class Stroker {
public:
    struct Point {
        Vec3 position{0};
        float halfWidth = 0;
        float u = 0;
        Color color;
    };

    /// Neighbouring points must lie apart in x or y. A closed path ends on its first point.
    /// Points that the stroke would pass within a small fraction of a pixel of, with their width,
    /// u and colour, give no triangles of their own.
    const Mesh& Build(std::span<const Point> path, bool closed, bool roundCaps, float pixelSize);

private:
    /// Appends to `kept_` the points after `from`, up to `to`, that the stroke cannot do without.
    void Keep(std::span<const Point> path, size_t from, size_t to);
    /// How far the stroke straight from `from` to `to` would pass from `point`, its width, u and
    /// colour, in units of what it may stray: beyond 1, the point is needed.
    float Stray(const Point& from, const Point& to, const Point& point) const;
    void AddJoin(const Point& point, Vec2 before, Vec2 after);
    void AddCap(const Point& point, Vec2 along, float uPerUnit, bool isStart);
    /// A cut across the ribbon, given by the directions from the point to its two edges.
    /// A zero direction ends the cut at the point.
    void AddSection(const Point& point, Vec2 right, Vec2 left);

    std::vector<Point> kept_;
    Mesh mesh_;
    float pixelSize_ = 0;
};

}  // namespace Engine
