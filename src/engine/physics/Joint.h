#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class Body;

/// Acts on the body of its own node while both are enabled. Every field may change at any time.
class Joint : public Component {
public:
    Vec2 anchor{};  ///< In the node's local space.

    Vec2 worldAnchor() const;

protected:
    void OnEnable() override;
};

/// Pins the anchor to another body, or to the world, and lets the body turn about it.
class HingeJoint : public Joint {
public:
    /// Without one the hinge holds on to the world; when it is destroyed the hinge lets go.
    Ref<Body> connectedBody;
    /// In the connected node's local space, or else the world's. When empty, the first physics
    /// step takes the point under the anchor.
    std::optional<Vec2> connectedAnchor;
    /// The body's angle less the connected body's, from which the limits count. When empty, the
    /// first physics step takes it from their poses.
    std::optional<float> restAngle;
    bool useLimits = false;
    float minAngle = 0;  ///< Degrees, anticlockwise.
    float maxAngle = 0;
    bool collideConnected = false;
};

/// A spring that pulls the anchor to a point of the world.
class TargetJoint : public Joint {
public:
    Vec2 target{};
    /// Puts the target on the anchor when the joint is created, and whenever a script teleports
    /// the body without giving a new target.
    bool autoTarget = true;
    float frequency = 5;     // Hz.
    float dampingRatio = 1;  ///< 1 is critically damped.
    float maxForce = 1000;

protected:
    void OnCreate() override;
};

}  // namespace Engine
