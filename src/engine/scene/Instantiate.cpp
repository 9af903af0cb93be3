/*
 * Copies node trees in two stages. CopyTree builds the copy under the scene's shelf, where nothing
 * runs; PlaceCopy then sets its pose and moves it under its parent, which creates and enables its
 * components.
 */
#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// Lists the objects in the order in which CopyTree makes their copies: node, components, then each
// child's tree.
void CollectObjects(const Node& node, std::vector<const Object*>& out) {
    out.push_back(&node);
    out.insert(out.end(), node.components().begin(), node.components().end());
    for (const Node* child : node.children()) CollectObjects(*child, out);
}

}  // namespace

// Children, components and life cycle flags are left at their defaults.
Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      layer(original.layer),
      localPosition_(original.localPosition_),
      localRotation_(original.localRotation_),
      localScale_(original.localScale_),
      active_(original.active_) {}

void Node::CopyContentsTo(Node& copy) const {
    for (const Component* component : components_) {
        if (!component->copy_) {
            throw std::logic_error(ShortTypeName(typeid(*component)) + " cannot be copied");
        }
        // Keeps the order of the components, since the Instantiate template finds the counterpart
        // by index.
        copy.Attach(*component->copy_(*component));
    }
    for (const Node* child : children_) {
        Node& childCopy = *new Node(*child);
        childCopy.MoveUnder(copy);
        child->CopyContentsTo(childCopy);
    }
}

Node& CopyTree(const Node& original) {
    if (original.isDestroyed()) ThrowMissingObject(typeid(Node), original.handle());
    std::vector<const Object*> originals;
    CollectObjects(original, originals);
    // Has to live until CopyContentsTo is done, as it covers all the copying.
    const CopyScope scope(originals);
    Node& copy = *new Node(original);
    copy.MoveUnder(*Scene::current().shelf_);
    original.CopyContentsTo(copy);
    return copy;
}

void PlaceCopy(Node& copy, Node* parent) {
    copy.SetParent(parent, Keep::LocalPose);
}

void PlaceCopy(Node& copy, Vec3 position, Quat rotation, Node* parent) {
    // The world pose is made local before the move, so OnCreate already sees it. Under an
    // unturned, unscaled parent at x = 1, a position of x = 3 becomes 2.
    copy.setLocalPosition(parent ? parent->ToLocal(position) : position);
    copy.setLocalRotation(parent ? glm::conjugate(parent->rotation()) * rotation : rotation);
    PlaceCopy(copy, parent);
}

Node& Instantiate(const Node& original, Node* parent) {
    Node& copy = CopyTree(original);
    PlaceCopy(copy, parent);
    return copy;
}

Node& Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent) {
    Node& copy = CopyTree(original);
    PlaceCopy(copy, position, rotation, parent);
    return copy;
}

}  // namespace Engine
