#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/physics/ColliderLink.h"
#include "engine/physics/JointLink.h"
#include "engine/physics/Triggers.h"

namespace Engine {

class Node;

/// The run's Box2D world. Components hold only settings, and each step brings the world in line
/// with those that are still running, so they may be changed or destroyed in any order.
class PhysicsWorld {
public:
    static PhysicsWorld& current();

    void Add(Body& body);
    void Add(Collider& collider);
    void Add(Joint& joint);

    /// Null for a body that is not simulated.
    std::shared_ptr<BodyLink> LinkOf(const Body* body) const;
    const std::shared_ptr<BodyLink>& ground() const { return ground_; }
    b2World& simulated() { return world_; }

    void Step(float seconds);
    void ShowBetweenSteps(float fraction);
    void ShowLastStep();

private:
    void ReadComponents();
    std::shared_ptr<BodyLink> CarrierOf(const Node& node) const;

    b2World world_{{0, -9.81f}};
    std::shared_ptr<BodyLink> ground_ = std::make_shared<BodyLink>(world_, nullptr);
    std::vector<std::shared_ptr<BodyLink>> bodies_;  ///< Parents before their descendants.
    std::list<ColliderLink> colliders_;
    std::list<JointLink> joints_;
    Triggers triggers_;
    std::vector<BodyLink*> moving_;  ///< Kept for its memory.
};

}  // namespace Engine
