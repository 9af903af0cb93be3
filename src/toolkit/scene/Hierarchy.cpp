/*
 * Walks and edits node trees: it destroys children, finds and names nodes, applies an action to a
 * subtree, and reads or writes poses and bounds. Where the tree can change during a loop, the code
 * iterates over a copied list of Ref handles and tests each one before use. SetLayerRecursively
 * relies on that same walk.
 */
#include "toolkit/scene/Hierarchy.h"

#include <algorithm>
#include <ranges>

#include "engine/render/Renderer.h"

namespace VelmarTools::Utils {
namespace {

/// A list that stays safe while the children are moved or destroyed.
std::vector<Ref<Node>> ChildrenOf(const Node& node) {
    return {node.children().begin(), node.children().end()};
}

}  // namespace

void DestroyChildren(Node& node) {
    const auto& children = node.children();
    // The live list can be iterated without a copy because DestroyAlways waits until the frame's
    // end, so no child leaves the list during the loop.
    for (auto child = children.rbegin(); child != children.rend(); ++child) DestroyAlways(**child);
}

void DestroyChildrenImmediate(Node& node) {
    const std::vector<Ref<Node>> children = ChildrenOf(node);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Destroying one child can take a sibling with it, so a handle in the copy may already be
        // empty when its turn comes.
        if (*child) DestroyNow(**child);
    }
}

Node* GetChild(const Node& node, std::string_view name) {
    const auto found = std::ranges::find(node.children(), name, &Node::name);
    return found == node.children().end() ? nullptr : *found;
}

std::string FullName(const Node& node) {
    // Recursion puts the ancestors first: for C under B under the root A it builds "A", then
    // "A.B", then "A.B.C".
    return node.parent() ? FullName(*node.parent()) + "." + node.name : node.name;
}

void IterateChildren(Node& node, const std::function<void(Node&)>& action) {
    // The action runs before the children are listed, so children it adds are visited and those it
    // removes are not. The node must outlive its own action, as its children are read next.
    if (action) action(node);
    for (const Ref<Node>& child : ChildrenOf(node)) {
        if (child) IterateChildren(*child, action);
    }
}

void SetLayerRecursively(Node& node, int layer) {
    IterateChildren(node, [layer](Node& each) { each.layer = layer; });
}

void SetDefaultLocalPosition(Node& node) {
    // The empty braces take the defaults of PositionRotation: position zero and the identity
    // rotation.
    SetLocalPositionRotation(node, {});
    node.setLocalScale(1);
}

PositionRotation GetPositionRotation(const Node& node) {
    return {node.position(), node.rotation()};
}

void SetPositionRotation(Node& node, const PositionRotation& pose) {
    node.setPosition(pose.position);
    node.setRotation(pose.rotation);
}

PositionRotation GetLocalPositionRotation(const Node& node) {
    return {node.localPosition(), node.localRotation()};
}

void SetLocalPositionRotation(Node& node, const PositionRotation& pose) {
    node.setLocalPosition(pose.position);
    node.setLocalRotation(pose.rotation);
}

Bounds GetBoundsWithChildren(const Node& node) {
    // Starting from the node's position keeps that point inside the result, and without renderers
    // leaves a box of zero size there. With the node at x = 0 and a renderer from 2 to 3, the box
    // spans 0 to 3.
    Vec3 min = node.position();
    Vec3 max = min;
    for (const Renderer* renderer : node.FindAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->bounds();
        min = glm::min(min, bounds.min());
        max = glm::max(max, bounds.max());
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace VelmarTools::Utils
