#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A body that flies freely in three dimensions. Nothing collides with it.
class Body3D : public Component {
public:
    bool isKinematic = false;  ///< Only its node's transform moves it.
    Vec3 gravity{0, -9.81f, 0};
    Vec3 velocity{0};
    Vec3 angularVelocity{0};  ///< Degrees a second about the world's axes.

protected:
    void OnPhysicsStep() override;

private:
    /// Moves the bodies at and below `node`, each by its own velocity alone.
    static void StepTree(Node& node);
};

/// A box that rays can hit, for picking objects in a three-dimensional scene.
class Collider3D : public Component {
public:
    struct Hit {
        Ref<Collider3D> collider;
        float distance;
    };

    Bounds box{Vec3(0), Vec3(0.5f)};  ///< In the node's space.

    /// The nearest enabled collider on the ray.
    static std::optional<Hit> Raycast(const Ray& ray);

private:
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

}  // namespace Engine
