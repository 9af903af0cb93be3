#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class BodyType { Dynamic, Kinematic, Static };

/// Moves its node in the world's x-y plane, shaped by the colliders on it and below it. A script
/// that moves the node teleports the body. Every field may change at any time.
class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    float gravityScale = 1;
    bool canSleep = true;
    bool fixedRotation = false;
    /// Draws the node between its last two poses. Scripts always read the last.
    bool interpolate = true;

    Vec2 velocity{};            // World units per second.
    float angularVelocity = 0;  ///< Degrees per second, anticlockwise.

protected:
    void OnEnable() override;
};

}  // namespace Engine
