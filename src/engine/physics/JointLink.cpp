/*
 * Brings a Box2D joint in line with its component each time Read is called. Read works out the
 * wanted bodies and anchors, and the hinge or spring part completes them, compares them with the
 * current attachment and rebuilds the joint only where they differ. Settings that Box2D can change
 * in place are then set on every read. When an end is missing or a value is unusable, the joint is
 * removed, and a later read can make it again.
 */
#include "engine/physics/JointLink.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace Engine {

void JointLink::Read(const PhysicsWorld& world) {
    Joint& joint = *joint_;
    Attachment wanted{.body = world.LinkOf(joint.node().Find<Body>()), .other = world.ground()};
    if (!wanted.body || !IsFinite(joint.worldAnchor())) return Detach();
    wanted.anchor = wanted.body->ToBodySpace(joint.worldAnchor());

    if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) ReadHinge(*hinge, wanted, world);
    if (auto* spring = dynamic_cast<TargetJoint*>(&joint)) ReadTarget(*spring, wanted);
}

void JointLink::ReadHinge(HingeJoint& hinge, Attachment wanted, const PhysicsWorld& world) {
    const Body* connected = hinge.connectedBody.get();
    // Testing the handle rather than the pointer tells a destroyed body from none given: the first
    // yields a null link and detaches, the second keeps the ground.
    if (hinge.connectedBody.handle() != Handle{}) wanted.other = world.LinkOf(connected);
    if (!wanted.other || wanted.other == wanted.body) return Detach();

    const float angle =
        glm::degrees(wanted.body->simulated().GetAngle() - wanted.other->simulated().GetAngle());
    // Stored in the component, so later reads and rebuilds count from the same pose instead of
    // taking a new one.
    if (!hinge.restAngle) hinge.restAngle = angle;
    if (!hinge.connectedAnchor) {
        const Vec3 pivot = hinge.node().ToWorld(Vec3(hinge.anchor, 0));
        hinge.connectedAnchor = connected ? connected->node().ToLocal(pivot) : pivot;
    }
    const Vec3 pivot(*hinge.connectedAnchor, 0);
    wanted.otherAnchor =
        wanted.other->ToBodySpace(connected ? connected->node().ToWorld(pivot) : pivot);
    wanted.restAngle = *hinge.restAngle;
    wanted.collideConnected = hinge.collideConnected || !connected;

    if (!IsAttached(wanted)) {
        b2RevoluteJointDef definition;
        definition.localAnchorA = ToBox2D(wanted.otherAnchor);
        definition.localAnchorB = ToBox2D(wanted.anchor);
        // Box2D angles do not wrap, so the reference goes to the whole turn nearest the present
        // angle. With a rest angle of 10 and a present angle of 725, the short way is -5, the
        // reference 730, and the joint starts at -5 rather than 715.
        definition.referenceAngle = glm::radians(angle - DeltaAngle(wanted.restAngle, angle));
        Attach(wanted, definition);
    }
    auto& revolute = static_cast<b2RevoluteJoint&>(*simulated_);
    // The limits may be given in either order, while Box2D requires the lower one first.
    const auto [min, max] = std::minmax(hinge.minAngle, hinge.maxAngle);
    revolute.SetLimits(glm::radians(min), glm::radians(max));
    revolute.EnableLimit(hinge.useLimits);
}

void JointLink::ReadTarget(TargetJoint& spring, const Attachment& wanted) {
    b2Body& body = wanted.body->simulated();
    if (body.GetType() != b2_dynamicBody || !IsFinite(spring.target)) return Detach();

    // The Box2D joint still holds the target of the last read, so an equal value means that nobody
    // has set a new one since.
    if (spring.autoTarget && simulated_ && wanted.body->wasTeleported() &&
        spring.target == FromBox2D(static_cast<b2MouseJoint*>(simulated_)->GetTarget())) {
        spring.target = spring.worldAnchor();
    }
    if (!IsAttached(wanted)) {
        // Box2D anchors the joint under its first target.
        b2MouseJointDef definition;
        // Using the spring's own target here would grab whatever point of the body lies under it,
        // and leave nothing to pull. The real target is set below.
        definition.target = ToBox2D(spring.worldAnchor());
        Attach(wanted, definition);
    }
    auto& pull = static_cast<b2MouseJoint&>(*simulated_);
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, spring.frequency, spring.dampingRatio, pull.GetBodyA(),
                      &body);
    pull.SetStiffness(stiffness);
    pull.SetDamping(damping);
    // With neither stiffness nor damping Box2D would hold the target rigidly, so a frequency of
    // zero takes away the force instead.
    pull.SetMaxForce(spring.frequency > 0 ? std::max(spring.maxForce, 0.f) : 0);
    pull.SetTarget(ToBox2D(spring.target));
}

bool JointLink::IsAttached(const Attachment& wanted) const {
    const Attachment& now = attachment_;
    // Anchors get a tolerance because each read carries them through world space and back, and
    // rounding alone would otherwise rebuild the joint.
    return simulated_ && now.body == wanted.body && now.other == wanted.other &&
           IsNear(now.anchor, wanted.anchor) && IsNear(now.otherAnchor, wanted.otherAnchor) &&
           now.restAngle == wanted.restAngle && now.collideConnected == wanted.collideConnected;
}

void JointLink::Attach(const Attachment& wanted, b2JointDef& definition) {
    Detach();
    attachment_ = wanted;
    definition.bodyA = &wanted.other->simulated();
    definition.bodyB = &wanted.body->simulated();
    definition.collideConnected = wanted.collideConnected;
    simulated_ = definition.bodyB->GetWorld()->CreateJoint(&definition);
    // Creating a joint does not wake its bodies, and a sleeping one would not respond to it.
    definition.bodyB->SetAwake(true);
}

void JointLink::Detach() {
    if (!simulated_) return;
    // The attachment is cleared last, since it leads to the world and its shared links keep both
    // bodies' links alive while the joint exists.
    attachment_.body->simulated().GetWorld()->DestroyJoint(std::exchange(simulated_, nullptr));
    attachment_ = {};
}

}  // namespace Engine
