#pragma once

#include <box2d/box2d.h>

#include <cmath>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Body;

/// World units by which a point may differ, from rounding alone, and count as unmoved.
inline constexpr float physicsTolerance = 1e-4f;

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool IsNear(Vec2 a, Vec2 b) {
    return glm::distance(a, b) <= physicsTolerance;
}

/// Keeps a `Body` and its Box2D body alike; without a `Body` it is the fixed ground. The links of
/// colliders and joints share it, so the Box2D body outlives whatever is attached to it.
class BodyLink {
public:
    BodyLink(b2World& world, Ref<Body> body);
    BodyLink(const BodyLink&) = delete;
    ~BodyLink();

    const Ref<Body>& component() const { return body_; }
    b2Body& simulated() const { return *simulated_; }
    Vec2 ToBodySpace(Vec2 worldPoint) const;
    /// Whether a script moved the node before this step.
    bool wasTeleported() const { return teleported_; }
    void NoteShapesChanged() { massIsStale_ = true; }

    /// Before a step, with the colliders in between.
    void ReadPoseAndSettings();
    void ReadMassAndVelocity();
    /// After a step.
    void WriteBack();

    /// False at rest, and when a script has moved the node since the step.
    bool CanShowBetweenSteps() const;
    void ShowBetweenSteps(float fraction);
    void ShowLastStep();

private:
    struct Pose {
        Vec2 position{0};
        float angle = 0;  ///< Radians, not wrapped.

        bool operator==(const Pose&) const = default;
    };

    Pose pose() const { return {FromBox2D(simulated_->GetPosition()), simulated_->GetAngle()}; }
    bool NodeHasMoved() const;
    void Teleport();
    void PlaceNode(Pose pose);

    Ref<Body> body_;
    b2Body* simulated_;
    Quat tilt_ = noRotation;  ///< The node's rotation, without its turn in the plane.
    Pose previous_;
    bool isNew_ = true;
    bool teleported_ = false;
    bool massIsStale_ = true;
    float mass_ = 0;

    /// What the last step left, to tell its own changes from a script's.
    Vec2 nodePosition_{0};
    Quat nodeRotation_ = noRotation;
    Vec2 velocity_{0};
    float angularVelocity_ = 0;

    struct LocalPose {
        Vec3 position;
        Quat rotation;
    };
    std::optional<LocalPose> hiddenPose_;
};

}  // namespace Engine
