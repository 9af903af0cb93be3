/*
 * Registers a body with the current physics world when it is enabled.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Body::OnEnable() {
    PhysicsWorld::current().Add(*this);
}

}  // namespace Engine
