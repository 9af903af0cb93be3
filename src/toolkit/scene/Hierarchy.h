#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

struct PositionRotation {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

namespace Utils {

// Tools that authoring code shares with the game. The game is always playing, so these destroy at
// the frame's end, and no template is ever open for editing.
inline void DestroyAlways(Node& node) {
    Destroy(node);
}
template <class NodeOrComponent>
void DestroyEditOrPlayMode(NodeOrComponent& object) {
    Destroy(object);
}
inline bool DestroyIfPlaying(Component& component) {
    Destroy(component);
    return true;
}
constexpr bool PrefabChangesAllowed(const Object& /*object*/) {
    return true;
}
constexpr bool IsPrefabOpened() {
    return false;
}

/// Both go from the last child to the first.
void DestroyChildren(Node& node);
void DestroyChildrenImmediate(Node& node);

/// The first direct child of exactly that name, or null.
Node* GetChild(const Node& node, std::string_view name);
/// The names from the root down, joined by ".".
std::string FullName(const Node& node);

/// The node itself, then its descendants, depth first and inactive ones too.
void IterateChildren(Node& node, const std::function<void(Node&)>& action);
void SetLayerRecursively(Node& node, int layer);

/// Resets the local rotation and scale as well.
void SetDefaultLocalPosition(Node& node);
PositionRotation GetPositionRotation(const Node& node);
void SetPositionRotation(Node& node, const PositionRotation& pose);
PositionRotation GetLocalPositionRotation(const Node& node);
void SetLocalPositionRotation(Node& node, const PositionRotation& pose);

/// In the world: the node's position, its renderers and those of its active descendants.
Bounds GetBoundsWithChildren(const Node& node);

/// A copy for a pool: switched off from the start, so that it does not play where it is made.
template <std::derived_from<Component> T>
T& InstantiateInactive(const T& original, Node* parent) {
    Node& copy = CopyTree(original.node());
    copy.SetActive(false);
    PlaceCopy(copy, parent);
    return copy.Get<T>();
}

template <class T>
T& GetOrAddComponent(Node& node) {
    return node.GetOrAdd<T>();
}

template <class T>
T& GetOrAddTransform(Node& node) {
    return node.GetOrAdd<T>();
}

}  // namespace Utils
}  // namespace VelmarTools
