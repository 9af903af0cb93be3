/*
 * Bends a rope round nails while its points are placed one after another. The base class first
 * puts a point behind its leader, then each nail near it may move that point towards a tangent of
 * the nail's circle. The geometry is done in two dimensions, and the result goes back to the plane
 * z = 0.
 */
#include "sewing/nails/SewingNailsThreadSpine.h"

#include "sewing/development/DebugUtils.h"
#include "sewing/line/Polyline.h"
#include "sewing/nails/SewingNailsManager.h"

namespace Tackline {

SegmentProjection ProjectOnSegment(Vec2 first, Vec2 second, Vec2 point) {
    const Vec2 direction = Normalized(second - first);
    const float along = glm::dot(point - first, direction);
    // Comparisons with NaN are false, so without this test such input would come out as `Beyond`.
    if (std::isnan(along)) return {};
    const Vec2 projection = first + direction * along;
    if (along <= 0) return {projection, SegmentSide::Before};
    return {projection,
            along <= glm::distance(first, second) ? SegmentSide::On : SegmentSide::Beyond};
}

Ref<SewingNailsManager> SewingNailsThreadSpine::sewingNailsManager() {
    return SewingManager::instance.As<SewingNailsManager>();
}

Vec3 SewingNailsThreadSpine::Follow(Vec3 leader, Vec3 point, float distance) const {
    Vec3 placed = SewingThreadSpine::Follow(leader, point, distance);
    const auto manager = sewingNailsManager();
    if (!manager) return placed;
    // Nails act in list order, each on the point as the one before left it.
    for (const auto& nail : manager->nails) {
        if (CheckInNailArea(*nail, placed)) placed = Flat(NailIntersect(*nail, leader, placed));
    }
    return placed;
}

bool SewingNailsThreadSpine::CheckInNailArea(const SewingNailsNail& nail, Vec3 point) const {
    return SqrLength(nail.Position() - point) <= nail.radius + sewingSegmentLength;
}

Vec2 SewingNailsThreadSpine::NailIntersect(const SewingNailsNail& nail, Vec2 pPoint,
                                           Vec2 point) const {
    const Vec2 centre = nail.Position();
    const float radius = nail.radius;
    const auto isInside = [&](Vec2 p) { return SqrLength(p - centre) < radius * radius; };
    // A neighbour inside the nail is moved out to the rim, since no tangent can be drawn from
    // within the circle.
    if (isInside(pPoint)) pPoint = Toward(centre, pPoint, radius);

    const auto [nearest, side] = ProjectOnSegment(pPoint, point, centre);
    // The point stays when it is outside the nail and the segment does not cross the circle.
    if (!isInside(point) && !(side == SegmentSide::On && isInside(nearest))) return point;

    // The rope heads for the tangent point on the side where `point` lay.
    const Vec2 outward = pPoint - centre;
    const Vec2 toPoint = point - centre;
    // A radius of 0.1 and a neighbour 0.2 from the centre give acos(0.5), or 60 degrees. On the
    // rim the angle would be 0 and the tangent point would be the neighbour itself, leaving no
    // direction to go in; the small minimum prevents that.
    const float angle = std::max(std::acos(Clamp01(radius / glm::length(outward))), 0.001f);
    // The sign of the cross product picks the side: with `outward` (0, 1) and `toPoint` (1, 0) it
    // is 1, so the turn is clockwise.
    const bool clockwise = toPoint.x * outward.y - toPoint.y * outward.x > 0;
    const Vec2 tangent = centre + Rotate(Normalized(outward) * radius, clockwise ? -angle : angle);

    DebugUtils::DrawLine(Flat(pPoint), Flat(point), Color::yellow);
    DebugUtils::DrawLine(Flat(centre), Flat(nearest), Color::blue);
    DebugUtils::DrawCircleYAxis(Flat(tangent), 0.1f, Color::red);
    return Toward(pPoint, tangent, sewingSegmentLength);
}

}  // namespace Tackline
