#pragma once

#include "engine/physics/Body3D.h"
#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace DiZador {

/// A physical copy of a character's skeleton, which takes over its pose and flies off.
class SimpleRagdoll : public Component {
public:
    Ref<Node> hips;
    Ref<Node> baseTransform;  ///< The root of the animated character.

    bool Active() const { return active_; }
    Vec3 HipsPosition() const { return hips ? hips->localPosition() : Vec3(0); }

    /// Collects and stills the bodies, and matches each to the character's bone of its name.
    void Set();
    /// Adds `forceToAdd` to every body's velocity. A body without a bone starts where it is.
    void Activate(Vec3 forceToAdd);

private:
    std::vector<Ref<Body3D>> rigidbodies;
    std::vector<Ref<Collider3D>> colliders;
    std::vector<Ref<Node>> baseBarts;
    bool active_ = false;
};

}  // namespace DiZador
