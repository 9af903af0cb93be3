/*
 * Rebuilds a collider's Box2D fixtures when its outline changes relative to its body, and
 * otherwise just renews their surface settings. The outline is traced in world space, brought into
 * the body's space and compared with the one last built, so a collider that moves along with its
 * body keeps its fixtures.
 */
#include "engine/physics/ColliderLink.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Engine {
namespace {

// The tolerance keeps rounding in the transforms from causing a rebuild. `closed` needs no
// comparison, as it is fixed by the kind of collider.
bool IsSameShape(const Contour& a, const Contour& b) {
    return std::abs(a.radius - b.radius) <= physicsTolerance &&
           std::ranges::equal(a.points, b.points, IsNear);
}

template <class Use>
void ForEachShape(const Contour& contour, Use use) {
    if (contour.closed) {
        // Box2D polygons are convex and limited in corners, so one outline may become several
        // fixtures.
        for (const auto& piece : ConvexPieces(contour.points, b2_maxPolygonVertices)) {
            b2Vec2 corners[b2_maxPolygonVertices];
            std::ranges::transform(piece, corners, ToBox2D);
            b2PolygonShape polygon;
            polygon.Set(corners, int(piece.size()));
            use(polygon);
        }
    } else if (contour.radius > b2_linearSlop) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(contour.points.front());
        circle.m_radius = contour.radius;
        use(circle);
    } else {
        // A lone point, such as a circle too small to simulate, makes no edge and so no fixture.
        for (std::size_t i = 1; i < contour.points.size(); ++i) {
            if (IsNear(contour.points[i - 1], contour.points[i])) continue;
            b2EdgeShape edge;
            edge.SetTwoSided(ToBox2D(contour.points[i - 1]), ToBox2D(contour.points[i]));
            use(edge);
        }
    }
}

}  // namespace

void ColliderLink::Read(std::shared_ptr<BodyLink> body) {
    // Has to come before the body is replaced, as fixtures are destroyed through the body that
    // made them.
    if (body != body_ || collider_->isTrigger) DestroyFixtures();
    body_ = std::move(body);
    if (collider_->isTrigger) return;

    collider_->Trace(traced_);
    for (Vec2& point : traced_.points) point = body_->ToBodySpace(point);
    // A single point that is not finite empties the outline, which leaves the collider without
    // fixtures.
    if (!std::ranges::all_of(traced_.points, IsFinite)) traced_.points.clear();
    if (!IsSameShape(traced_, built_)) {
        // Comes before the assignment, because it also clears the points of `built_`.
        DestroyFixtures();
        built_ = traced_;
        if (!built_.points.empty()) CreateFixtures();
    }
    ApplySurface();
}

void ColliderLink::CreateFixtures() {
    ForEachShape(built_, [&](const b2Shape& shape) {
        // Density 1 makes weight follow area; BodyLink then scales the total to the body's mass.
        fixtures_.push_back(body_->simulated().CreateFixture(&shape, 1));
    });
    body_->NoteShapesChanged();
}

void ColliderLink::DestroyFixtures() {
    for (b2Fixture* fixture : fixtures_) body_->simulated().DestroyFixture(fixture);
    // With no fixtures there may be no body yet, so it is not touched.
    if (!fixtures_.empty()) body_->NoteShapesChanged();
    fixtures_.clear();
    // Forgetting the outline makes the next Read build again, even if the shape is the same.
    built_.points.clear();
}

void ColliderLink::ApplySurface() {
    const Collider& collider = *collider_;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetFriction(collider.friction);
        fixture->SetRestitution(collider.bounciness);
        b2Filter filter = fixture->GetFilterData();
        // Setting a filter makes Box2D examine the fixture's contacts again, so an unchanged one
        // is skipped.
        if (filter.categoryBits == collider.layers && filter.maskBits == collider.collidesWith) {
            continue;
        }
        filter.categoryBits = collider.layers;
        filter.maskBits = collider.collidesWith;
        fixture->SetFilterData(filter);
    }
}

}  // namespace Engine
