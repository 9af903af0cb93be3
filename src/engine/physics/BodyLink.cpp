/*
 * Carries pose, settings, mass and velocity from a Body to its Box2D body before a step, and the
 * result back afterwards. Pose and settings come first, then the colliders renew their fixtures,
 * then mass and velocity follow, since the mass is spread by those fixtures. The values left by
 * the last step are remembered, so that a difference means a script has changed something. Between
 * steps the node may be shown at a blended pose, which has to be undone before its real pose is
 * read.
 */
#include "engine/physics/BodyLink.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

// A mass of zero or less is raised to this.
constexpr float minMass = 1e-4f;

b2BodyType SimulatedType(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: break;
    }
    return b2_staticBody;
}

// Under a mirrored parent, a node's rotation shows the other way round.
Quat TurnInPlane(const Node& node, float radians) {
    const Vec3 scale = node.parent() ? node.parent()->worldScale() : Vec3(1);
    return glm::angleAxis(scale.x * scale.y < 0 ? -radians : radians, Vec3(0, 0, 1));
}

}  // namespace

// A default definition makes a static body, which is what the ground stays; a component sets its
// own type later.
BodyLink::BodyLink(b2World& world, Ref<Body> body) : body_(std::move(body)) {
    const b2BodyDef definition;
    simulated_ = world.CreateBody(&definition);
}

// Box2D destroys attached fixtures and joints with the body, so whoever holds pointers to them has
// to let go first.
BodyLink::~BodyLink() {
    simulated_->GetWorld()->DestroyBody(simulated_);
}

Vec2 BodyLink::ToBodySpace(Vec2 worldPoint) const {
    return FromBox2D(simulated_->GetLocalPoint(ToBox2D(worldPoint)));
}

// Positions are compared in x and y, so a script may change the depth without causing a teleport.
bool BodyLink::NodeHasMoved() const {
    const Node& node = body_->node();
    return !IsNear(node.position(), nodePosition_) ||
           glm::length(node.rotation() - nodeRotation_) > physicsTolerance / 10;
}

void BodyLink::Teleport() {
    const Node& node = body_->node();
    const Vec2 right = node.localToWorld()[0];
    // A pose that is not finite leaves the Box2D body where it was.
    if (!IsFinite(node.position()) || !IsFinite(right)) return;
    // By the shortest turn, so that a hinge's limits see no jump of a full circle.
    const float turn = std::atan2(right.y, right.x) - simulated_->GetAngle();
    // From 350 degrees to a node at 10, the turn of -340 becomes 20 and the angle 370.
    const float angle = simulated_->GetAngle() + std::remainder(turn, 2 * pi);
    simulated_->SetTransform(ToBox2D(node.position()), angle);
    simulated_->SetAwake(true);
    // Takes the turn in the plane off the rotation. PlaceNode puts a turn back on from the same
    // side, so the rest of the node's rotation survives the simulation.
    tilt_ = TurnInPlane(node, -angle) * node.rotation();
    nodePosition_ = node.position();
    nodeRotation_ = node.rotation();
}

void BodyLink::ReadPoseAndSettings() {
    const Body& body = *body_;
    teleported_ = !isNew_ && NodeHasMoved();
    // The exchange stands first so that the flag is cleared in any case. A new body is placed too,
    // but does not count as teleported.
    if (std::exchange(isNew_, false) || teleported_) Teleport();
    // Read after the teleport, or the node would be shown sliding over from its old place.
    previous_ = pose();

    // Compared before the setters below, which would make the differences vanish.
    massIsStale_ |= SimulatedType(body.type) != simulated_->GetType() || body.mass != mass_ ||
                    body.fixedRotation != simulated_->IsFixedRotation();
    simulated_->SetType(SimulatedType(body.type));
    simulated_->SetFixedRotation(body.fixedRotation);
    simulated_->SetLinearDamping(body.linearDamping);
    simulated_->SetAngularDamping(body.angularDamping);
    simulated_->SetSleepingAllowed(body.canSleep);
    // A sleeping body would not notice that its gravity has changed.
    if (body.gravityScale != simulated_->GetGravityScale()) simulated_->SetAwake(true);
    simulated_->SetGravityScale(body.gravityScale);
}

void BodyLink::ReadMassAndVelocity() {
    const Body& body = *body_;
    const bool reshaped = std::exchange(massIsStale_, false);
    if (reshaped) {
        mass_ = body.mass;
        // The shapes have a density of 1 and only say how the mass is spread.
        simulated_->ResetMassData();
        b2MassData spread;
        simulated_->GetMassData(&spread);
        const float mass = std::max(minMass, mass_);
        // Inertia grows with mass: shapes that weigh 4 with an inertia of 2 give 0.5 for a mass of
        // 1. Without shapes the mass itself serves as inertia, so the body can still turn.
        spread.I = spread.mass > 0 ? spread.I * mass / spread.mass : mass;
        spread.mass = mass;
        if (body.fixedRotation) spread.I = 0;
        simulated_->SetMassData(&spread);
    }
    // Setting a velocity wakes the body, so an untouched one is left alone.
    if (reshaped || body.velocity != velocity_ || body.angularVelocity != angularVelocity_) {
        if (!IsFinite(body.velocity) || !std::isfinite(body.angularVelocity)) return;
        simulated_->SetLinearVelocity(ToBox2D(body.velocity));
        simulated_->SetAngularVelocity(body.fixedRotation ? 0 : glm::radians(body.angularVelocity));
    }
}

void BodyLink::PlaceNode(Pose pose) {
    Node& node = body_->node();
    node.setPosition(Vec3(pose.position, node.position().z));
    // The stored tilt keeps a node that leans out of the plane leaning.
    node.setRotation(TurnInPlane(node, pose.angle) * tilt_);
}

void BodyLink::WriteBack() {
    Body& body = *body_;
    velocity_ = body.velocity = FromBox2D(simulated_->GetLinearVelocity());
    angularVelocity_ = body.angularVelocity = glm::degrees(simulated_->GetAngularVelocity());
    // A static body rides along with a moving parent; any other stays where the step put it.
    if (body.type == BodyType::Static || (pose() == previous_ && !NodeHasMoved())) return;
    PlaceNode(pose());
    // Read back from the node rather than taken from the pose, so that rounding in the parent's
    // transform is not mistaken for a move.
    nodePosition_ = body.node().position();
    nodeRotation_ = body.node().rotation();
}

bool BodyLink::CanShowBetweenSteps() const {
    return body_ && body_->isRunning() && body_->interpolate && pose() != previous_ &&
           !NodeHasMoved();
}

void BodyLink::ShowBetweenSteps(float fraction) {
    const Node& node = body_->node();
    // Saved in local space and put back as it was, so the node does not drift and the blended pose
    // is not taken for a script's move.
    hiddenPose_ = {node.localPosition(), node.localRotation()};
    PlaceNode({Lerp(previous_.position, pose().position, fraction),
               Lerp(previous_.angle, pose().angle, fraction)});
}

void BodyLink::ShowLastStep() {
    const auto hidden = std::exchange(hiddenPose_, std::nullopt);
    // Does nothing if no blended pose was shown, or if the body has since been destroyed.
    if (!hidden || !body_) return;
    body_->node().setLocalPosition(hidden->position);
    body_->node().setLocalRotation(hidden->rotation);
}

}  // namespace Engine
