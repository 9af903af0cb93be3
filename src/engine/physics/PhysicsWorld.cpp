/*
 * Keeps lists of links between running components and their Box2D counterparts, and drives each
 * step through them. Components add themselves, and the next step drops the links of those that
 * have stopped, reads the rest, simulates, writes the poses back and then updates the triggers.
 * Between steps, bodies can be shown part of the way and put back. The functions in the Physics
 * namespace forward to the current world.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

template <class Link>
bool HasStopped(const Link& link) {
    return !link.component() || !link.component()->isRunning();
}

// A component that was switched off and on between two steps still has its link.
template <class Link, class T>
void AddOnce(std::list<Link>& links, T& component) {
    const auto isItsLink = [&](const Link& link) { return link.component() == &component; };
    if (std::ranges::none_of(links, isItsLink)) links.emplace_back(component);
}

// Counts the node itself, so a root gives 1. The component must still exist, which holds in
// ReadComponents because stopped links are erased before sorting.
int Depth(const std::shared_ptr<BodyLink>& link) {
    int depth = 0;
    for (const Node* node = &link->component()->node(); node; node = node->parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld& PhysicsWorld::current() {
    return Service<PhysicsWorld>();
}

void PhysicsWorld::Add(Body& body) {
    if (!LinkOf(&body)) bodies_.push_back(std::make_shared<BodyLink>(world_, body));
}

void PhysicsWorld::Add(Collider& collider) {
    AddOnce(colliders_, collider);
}

void PhysicsWorld::Add(Joint& joint) {
    AddOnce(joints_, joint);
}

std::shared_ptr<BodyLink> PhysicsWorld::LinkOf(const Body* body) const {
    if (!body) return nullptr;
    const auto found = std::ranges::find(
        bodies_, body->handle(), [](const auto& link) { return link->component().handle(); });
    return found == bodies_.end() ? nullptr : *found;
}

// Climbs to the nearest node with a simulated body, passing over bodies that have no link, and
// ends at the ground above the root.
std::shared_ptr<BodyLink> PhysicsWorld::CarrierOf(const Node& node) const {
    if (auto link = LinkOf(node.Find<Body>())) return link;
    return node.parent() ? CarrierOf(*node.parent()) : ground_;
}

void PhysicsWorld::ReadComponents() {
    joints_.remove_if(HasStopped<JointLink>);
    colliders_.remove_if(HasStopped<ColliderLink>);
    std::erase_if(bodies_, [](const auto& link) { return HasStopped(*link); });
    // Nodes may have changed parents since the last step, so the order is checked each time and
    // sorted only when broken.
    if (!std::ranges::is_sorted(bodies_, {}, Depth)) std::ranges::stable_sort(bodies_, {}, Depth);

    for (const auto& body : bodies_) body->ReadPoseAndSettings();
    for (auto& collider : colliders_) collider.Read(CarrierOf(collider.component()->node()));
    for (const auto& body : bodies_) body->ReadMassAndVelocity();
    // Joints come last because they work from what was read before: a hinge uses the bodies'
    // angles, and a spring's stiffness depends on the body's mass.
    for (auto& joint : joints_) joint.Read(*this);
}

void PhysicsWorld::Step(float seconds) {
    ReadComponents();
    world_.Step(seconds, velocityIterations, positionIterations);
    for (const auto& body : bodies_) body->WriteBack();
    // Runs once every body is written back, so listeners do not meet a half-moved scene.
    triggers_.Update(colliders_);
}

void PhysicsWorld::ShowBetweenSteps(float fraction) {
    // Chosen first, since placing a parent moves the bodies below it.
    moving_.clear();
    for (const auto& body : bodies_) {
        if (body->CanShowBetweenSteps()) moving_.push_back(body.get());
    }
    for (BodyLink* body : moving_) body->ShowBetweenSteps(fraction);
}

void PhysicsWorld::ShowLastStep() {
    // Goes through bodies_ rather than moving_, whose plain pointers may be out of date if a step
    // has dropped links since.
    for (const auto& body : bodies_) body->ShowLastStep();
}

namespace Physics {

Vec2 gravity() {
    return FromBox2D(PhysicsWorld::current().simulated().GetGravity());
}

void setGravity(Vec2 gravity) {
    PhysicsWorld::current().simulated().SetGravity(ToBox2D(gravity));
}

void Step(float seconds) {
    PhysicsWorld::current().Step(seconds);
}

DrawnPoses::DrawnPoses(float fraction) {
    PhysicsWorld::current().ShowBetweenSteps(fraction);
}

DrawnPoses::~DrawnPoses() {
    PhysicsWorld::current().ShowLastStep();
}

}  // namespace Physics
}  // namespace Engine
