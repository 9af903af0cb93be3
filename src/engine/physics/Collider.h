#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Contour;

/// A shape in its node's local x-y plane. It belongs to the nearest body on or above the node, and
/// stands still without one. Every field may change at any time.
class Collider : public Component {
public:
    Vec2 offset{};
    float friction = 0.4f;
    float bounciness = 0;
    /// A trigger stops nothing and weighs nothing. It costs no time until somebody listens.
    bool isTrigger = false;
    /// Two colliders meet when each one's `layers` share a bit with the other's `collidesWith`.
    std::uint16_t layers = 1;
    std::uint16_t collidesWith = 0xffff;

    /// Raised after a physics step with the other collider, when either of the two is a trigger.
    Event<Collider&> triggerEntered;
    Event<Collider&> triggerExited;

    /// In world space, from the current pose. A point inside is its own closest point, and so is
    /// any point when the shape is empty.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Contains(Vec2 point) const;

    /// The shape in world space.
    void Trace(Contour& contour) const;

protected:
    void OnEnable() override;
    /// The shape in local space, without the offset.
    virtual void Describe(Contour& contour) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

protected:
    void Describe(Contour& contour) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;  ///< Scaled by the larger of the node's x and y scales.

protected:
    void Describe(Contour& contour) const override;
};

/// Convex or not, in either winding; its sides must not cross.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

protected:
    void Describe(Contour& contour) const override;
};

/// An open line, solid from both sides.
class EdgeCollider : public Collider {
public:
    std::vector<Vec2> points;

protected:
    void Describe(Contour& contour) const override;
};

}  // namespace Engine
