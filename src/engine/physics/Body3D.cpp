/*
 * Moves free-flying bodies by their own velocities and finds the box nearest along a ray. In a
 * physics step the topmost flying body of a branch moves itself and those below it, so that nested
 * bodies are stepped once and from poses read together.
 */
#include "engine/physics/Body3D.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// Accepts null, so the result of a search can be passed straight in.
bool IsFlying(const Body3D* body) {
    return body && body->isRunning() && !body->isKinematic;
}

}  // namespace

void Body3D::OnPhysicsStep() {
    if (!IsFlying(this)) return;
    for (const Node* above = node().parent(); above; above = above->parent()) {
        if (IsFlying(above->Find<Body3D>())) return;  // That one steps this one too.
    }
    StepTree(node());
}

void Body3D::StepTree(Node& node) {
    struct Pose {
        Body3D* body;
        Vec3 position;
        Quat rotation;
    };
    // All poses are read first, since moving a parent carries its children along.
    std::vector<Pose> poses;
    for (Body3D* body : node.FindAllInChildren<Body3D>()) {
        if (IsFlying(body))
            poses.push_back({body, body->node().position(), body->node().rotation()});
    }
    const float seconds = Time::physicsDeltaTime;
    for (const auto& [body, position, rotation] : poses) {
        // Velocity changes before position does: from rest, with gravity -10 and a step of 0.1
        // seconds, the velocity becomes -1 and the body moves by -0.1.
        body->velocity += body->gravity * seconds;
        body->node().setPosition(position + body->velocity * seconds);
        // The new turn multiplies from the left, which makes it a turn about the world's axes.
        body->node().setRotation(FromEuler(body->angularVelocity * seconds) * rotation);
    }
}

std::optional<Collider3D::Hit> Collider3D::Raycast(const Ray& ray) {
    std::optional<Hit> nearest;
    for (Collider3D* collider : Scene::current().FindAll<Collider3D>()) {
        const auto distance = collider->isRunning() ? collider->DistanceAlong(ray) : std::nullopt;
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = {collider, *distance};
    }
    return nearest;
}

std::optional<float> Collider3D::DistanceAlong(const Ray& ray) const {
    // A node scaled to zero along an axis has no inverse, so the ray could not be brought into its
    // space.
    if (glm::determinant(node().localToWorld()) == 0) return std::nullopt;
    // The direction keeps the node's scale, so that distances stay those of the world.
    const Vec3 origin = node().ToLocal(ray.origin) - box.center;
    const Vec3 direction = node().ToLocal(ray.At(1)) - box.center - origin;
    // Starting at 0 leaves out boxes behind the origin and gives a ray that starts inside a box
    // the distance 0.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of sides, the ray either misses or is not limited by them;
        // dividing by zero is avoided.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.extents[axis]) return std::nullopt;
            continue;
        }
        // With extent 0.5, origin -2 and direction 1, the middle is at 2 and the reach is 0.5, so
        // the ray is between these sides from 1.5 to 2.5. It hits if the spans of the three axes
        // overlap.
        const float middle = -origin[axis] / direction[axis];
        const float reach = box.extents[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace Engine
