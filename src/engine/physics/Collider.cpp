/*
 * Turns colliders into world-space contours, which answer point queries here and serve as the
 * source of the simulated shapes. Describe gives the local outline; Trace adds the offset, the
 * node's transform and the scale of the radius.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Contour.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace Engine {

Vec2 Collider::ClosestPoint(Vec2 point) const {
    Contour contour;
    Trace(contour);
    return contour.ClosestPoint(point);
}

bool Collider::Contains(Vec2 point) const {
    Contour contour;
    Trace(contour);
    return contour.Contains(point);
}

void Collider::Trace(Contour& contour) const {
    // The contour may be one used before, and not every Describe sets these two.
    contour.radius = 0;
    contour.closed = false;
    Describe(contour);
    for (Vec2& point : contour.points) point = node().ToWorld(Vec3(point + offset, 0));
    const Vec3 scale = glm::abs(node().worldScale());
    // A radius of 0.5 under the scale (2, -3) becomes 1.5, so a circle stays a circle.
    contour.radius *= std::max(scale.x, scale.y);
}

void Collider::OnEnable() {
    PhysicsWorld::current().Add(*this);
}

void BoxCollider::Describe(Contour& contour) const {
    const Vec2 half = size / 2.f;
    // Anticlockwise from the lower left, for a positive size.
    contour.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    contour.closed = true;
}

void CircleCollider::Describe(Contour& contour) const {
    // A circle is an open contour of a single point with a radius.
    contour.points.assign(1, Vec2(0));
    contour.radius = std::max(radius, 0.f);
}

void PolygonCollider::Describe(Contour& contour) const {
    contour.points = points;
    contour.closed = true;
}

void EdgeCollider::Describe(Contour& contour) const {
    contour.points = points;
}

}  // namespace Engine
