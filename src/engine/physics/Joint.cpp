/*
 * Gives the anchor's place in the world, and hands each enabled joint to the physics world for
 * stepping.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace Engine {

Vec2 Joint::worldAnchor() const {
    return node().ToWorld(Vec3(anchor, 0));
}

void Joint::OnEnable() {
    PhysicsWorld::current().Add(*this);
}

void TargetJoint::OnCreate() {
    if (autoTarget) target = worldAnchor();
}

}  // namespace Engine
