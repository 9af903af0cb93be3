#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Any collider's shape: a polygon, an open line, or a circle as one point with a radius.
struct Contour {
    std::vector<Vec2> points;
    float radius = 0;
    bool closed = false;

    bool Contains(Vec2 point) const;
    /// The point itself when it is inside, or when the contour is empty.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Overlaps(const Contour& other) const;
};

/// Cuts a simple polygon of either winding into convex pieces, leaving out slivers.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> polygon, std::size_t maxCorners);

}  // namespace Engine
