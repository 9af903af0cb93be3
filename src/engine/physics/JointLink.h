#pragma once

#include <memory>

#include "engine/physics/BodyLink.h"

namespace Engine {

class HingeJoint;
class Joint;
class PhysicsWorld;
class TargetJoint;

/// Keeps a Box2D joint like a `Joint`, for as long as the joint has bodies to act on.
class JointLink {
public:
    explicit JointLink(Ref<Joint> joint) : joint_(std::move(joint)) {}
    JointLink(const JointLink&) = delete;
    ~JointLink() { Detach(); }

    const Ref<Joint>& component() const { return joint_; }

    void Read(const PhysicsWorld& world);

private:
    /// What Box2D cannot change in an existing joint. Anchors are in their bodies' spaces.
    struct Attachment {
        std::shared_ptr<BodyLink> body, other;
        Vec2 anchor{0}, otherAnchor{0};
        float restAngle = 0;
        bool collideConnected = true;  ///< Colliders without a body are all on the ground.
    };

    void ReadHinge(HingeJoint& hinge, Attachment wanted, const PhysicsWorld& world);
    void ReadTarget(TargetJoint& spring, const Attachment& wanted);
    bool IsAttached(const Attachment& wanted) const;
    void Attach(const Attachment& wanted, b2JointDef& definition);
    void Detach();

    Ref<Joint> joint_;
    Attachment attachment_;
    b2Joint* simulated_ = nullptr;
};

}  // namespace Engine
