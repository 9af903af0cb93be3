/*
 * Stores a node's local position, rotation and scale, and derives its world matrix from them on
 * demand. The setters mark the node and its descendants stale, and `localToWorld` rebuilds the
 * cached matrix at the next read, parents first. The world setters convert into the parent's space
 * and then go through the local setters, so they share the same invalidation.
 */
#include "engine/scene/Node.h"

namespace Engine {

void Node::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) InvalidateWorld();
}

void Node::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    // A rotation that was read from a node is set again bit for bit.
    const bool isUnit = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f;
    localRotation_ = isUnit ? rotation : glm::normalize(rotation);
    InvalidateWorld();
}

void Node::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) InvalidateWorld();
}

Quat Node::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

// Needs a parent, as does `setRotation`: both read it without a check.
void Node::setPosition(Vec3 position) {
    setLocalPosition(parent_->ToLocal(position));
}

void Node::setRotation(Quat rotation) {
    setLocalRotation(glm::conjugate(parent_->rotation()) * rotation);
}

const Mat4& Node::localToWorld() const {
    if (worldIsStale_) {
        Mat4 local = glm::mat4_cast(localRotation_);
        // Scaling the columns of the rotation matrix applies the scale before the rotation, and
        // the position comes last.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
        local[3] = Vec4(localPosition_, 1);
        // Refreshing the parent first means a fresh node has only fresh ancestors, on which the
        // early return in `InvalidateWorld` relies.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldIsStale_ = false;
        ++worldVersion_;
    }
    return world_;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    if (!parent_) return worldPoint;
    // Undoes the parent's transform first, then this node's position, rotation and scale. With
    // position 1, scale 2 and no rotation, 5 in the parent's space becomes (5 - 1) / 2 = 2.
    Vec3 point = glm::conjugate(localRotation_) * (parent_->ToLocal(worldPoint) - localPosition_);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis scaled to zero has no inverse, so it yields 0 instead of a division by zero.
        point[axis] = localScale_[axis] == 0 ? 0 : point[axis] / localScale_[axis];
    }
    return point;
}

std::uint32_t Node::transformVersion() const {
    // Brings the matrix up to date first, so that a pending change is counted. Several changes
    // between two reads raise the version by one.
    localToWorld();
    return worldVersion_;
}

void Node::InvalidateWorld() {
    // A stale node has only stale descendants.
    if (std::exchange(worldIsStale_, true)) return;
    for (Node* child : children_) child->InvalidateWorld();
}

}  // namespace Engine
