/*
 * Answers point and overlap queries on contours, and cuts polygons into convex pieces. The queries
 * walk a contour's segments, thickened by the radius, and an even-odd test adds the inside of
 * closed ones. The cutting first welds close corners and fixes the winding, since the later steps
 * take a positive turn to mean convex. It then clips ears one by one and joins each to an earlier
 * piece where the result stays convex.
 */
#include "engine/physics/Contour.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Engine {
namespace {

using Polygon = std::vector<Vec2>;
using Triangle = std::array<Vec2, 3>;

// Box2D welds corners that are closer than this, and refuses what is left of a sliver.
constexpr float minSide = 0.01f;
constexpr float minDoubleArea = 1e-4f;

struct Segment {
    Vec2 from, to;
};

/// Twice the triangle's area; positive when it winds counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A lone point counts as one segment from itself to itself, so circles go through the same loops
// as lines. Four points make 3 segments when open and 4 when closed.
std::size_t SegmentCount(const Contour& contour) {
    const std::size_t count = contour.points.size();
    return contour.closed || count < 2 ? count : count - 1;
}

Segment SegmentAt(const Contour& contour, std::size_t i) {
    return {contour.points[i], contour.points[(i + 1) % contour.points.size()]};
}

Vec2 ClosestOn(const Segment& segment, Vec2 point) {
    const Vec2 along = segment.to - segment.from;
    // The projection is clamped to the ends: from (0, 0) to (4, 0), the point (6, 3) gives 24 / 16
    // = 1.5, so the answer is (4, 0).
    return segment.from + along * Clamp01(glm::dot(point - segment.from, along) / SqrLength(along));
}

float Distance(const Segment& a, const Segment& b) {
    // Segments that do not cross are nearest at an end of one of them, so four gaps are enough.
    // Ones that merely touch have a zero turn, fail this test and get their 0 from the gaps.
    const bool cross = Turn(a.from, a.to, b.from) * Turn(a.from, a.to, b.to) < 0 &&
                       Turn(b.from, b.to, a.from) * Turn(b.from, b.to, a.to) < 0;
    const auto gap = [](const Segment& segment, Vec2 point) {
        return glm::distance(ClosestOn(segment, point), point);
    };
    return cross ? 0 : std::min({gap(a, b.from), gap(a, b.to), gap(b, a.from), gap(b, a.to)});
}

bool Encloses(const Contour& contour, Vec2 point) {
    if (!contour.closed) return false;
    bool inside = false;
    for (std::size_t i = 0; i < SegmentCount(contour); ++i) {
        const auto [from, to] = SegmentAt(contour, i);
        const bool rises = to.y > point.y;
        // Counts the sides that a ray towards +x crosses. An end at exactly the point's height
        // counts as below it, so an outline that climbs through a corner at that height is counted
        // once, not twice.
        if ((from.y > point.y) != rises && (Turn(from, to, point) > 0) == rises) inside = !inside;
    }
    return inside;
}

Rect BoxAround(const Contour& contour) {
    Vec2 min = contour.points.front(), max = min;
    for (const Vec2& point : contour.points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min - (contour.radius + minSide), max + (contour.radius + minSide));
}

Triangle CornerAt(const Polygon& polygon, std::size_t i) {
    const std::size_t count = polygon.size();
    return {polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
}

bool IsEar(const Polygon& polygon, const Triangle& corner) {
    const auto covers = [&](Vec2 point) {
        // Corners are skipped by value, so a second point at the same place does not block the
        // ear.
        return std::ranges::find(corner, point) == corner.end() &&
               Turn(corner[0], corner[1], point) >= 0 && Turn(corner[1], corner[2], point) >= 0 &&
               Turn(corner[2], corner[0], point) >= 0;
    };
    return Turn(corner[0], corner[1], corner[2]) >= 0 && std::ranges::none_of(polygon, covers);
}

/// Empty when no ear is left, which happens only where sides cross.
std::optional<Triangle> ClipEar(Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Triangle corner = CornerAt(polygon, i);
        if (!IsEar(polygon, corner)) continue;
        polygon.erase(polygon.begin() + std::ptrdiff_t(i));
        return corner;
    }
    return std::nullopt;
}

/// Adds the triangle to the piece when they share a side and the result is convex.
bool Join(Polygon& piece, const Triangle& triangle) {
    const std::size_t count = piece.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto [before, from, to] = CornerAt(piece, i);
        for (std::size_t k = 0; k < 3; ++k) {
            // Both wind the same way, so a shared side runs in opposite directions in the two.
            if (triangle[k] != to || triangle[(k + 1) % 3] != from) continue;
            const Vec2& tip = triangle[(k + 2) % 3];
            // The tip goes between `from` and `to`, so no other corners of the piece change their
            // turn.
            if (Turn(before, from, tip) < 0 || Turn(tip, to, piece[(i + 2) % count]) < 0) break;
            piece.insert(piece.begin() + std::ptrdiff_t(i) + 1, tip);
            return true;
        }
    }
    return false;
}

void WeldAndWindCounterClockwise(Polygon& polygon) {
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < minSide; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), near), polygon.end());
    if (polygon.size() > 1 && near(polygon.front(), polygon.back())) polygon.pop_back();
    // Sums a fan of signed triangles, which also holds for concave outlines. A clockwise unit
    // square gives -1 - 1 = -2 and is reversed.
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        area += Turn(polygon[0], polygon[i - 1], polygon[i]);
    }
    if (area < 0) std::ranges::reverse(polygon);
}

bool IsSliver(const Triangle& triangle) {
    const auto [a, b, c] = triangle;
    // Written as a negated comparison so that a NaN area counts as a sliver too.
    return !(Turn(a, b, c) > minDoubleArea) ||
           std::min({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)}) < minSide;
}

}  // namespace

bool Contour::Contains(Vec2 point) const {
    // Relies on ClosestPoint handing back its argument unchanged for a point inside, so exact
    // equality is enough.
    return !points.empty() && ClosestPoint(point) == point;
}

Vec2 Contour::ClosestPoint(Vec2 point) const {
    if (points.empty() || Encloses(*this, point)) return point;
    Vec2 closest = points.front();
    for (std::size_t i = 0; i < SegmentCount(*this); ++i) {
        const Vec2 candidate = ClosestOn(SegmentAt(*this, i), point);
        if (SqrLength(candidate - point) < SqrLength(closest - point)) closest = candidate;
    }
    if (glm::distance(closest, point) <= radius) return point;
    return closest + Normalized(point - closest) * radius;
}

bool Contour::Overlaps(const Contour& other) const {
    if (points.empty() || other.points.empty()) return false;
    if (!BoxAround(*this).Overlaps(BoxAround(other))) return false;
    for (std::size_t i = 0; i < SegmentCount(*this); ++i) {
        for (std::size_t k = 0; k < SegmentCount(other); ++k) {
            const float distance = Distance(SegmentAt(*this, i), SegmentAt(other, k));
            if (distance <= radius + other.radius) return true;
        }
    }
    // No sides are within reach here, so the contours are either apart or one lies wholly inside
    // the other, and a single point of each settles it.
    return Encloses(*this, other.points.front()) || Encloses(other, points.front());
}

std::vector<Polygon> ConvexPieces(Polygon polygon, std::size_t maxCorners) {
    WeldAndWindCounterClockwise(polygon);
    std::vector<Polygon> pieces;
    while (polygon.size() >= 3) {
        const auto ear = ClipEar(polygon);
        if (!ear) break;
        if (IsSliver(*ear)) continue;
        // A join adds one corner, so a piece below the limit cannot pass it. A square's two ears
        // share a diagonal and become one piece if maxCorners is at least 4.
        const bool joined = std::ranges::any_of(
            pieces, [&](Polygon& piece) { return piece.size() < maxCorners && Join(piece, *ear); });
        if (!joined) pieces.emplace_back(ear->begin(), ear->end());
    }
    return pieces;
}

}  // namespace Engine
