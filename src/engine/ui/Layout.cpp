/*
 * Collects nodes whose layout may have gone stale and later recomputes sizes and positions below
 * them. MarkLayoutDirty climbs to the outermost node of a chain of layout groups and queues it;
 * FlushLayouts first looks for structural changes, then rebuilds until the queue stays empty. A
 * rebuild finishes widths before heights, because a height can depend on the final width, as the
 * row count of a grid does.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroups.h"

namespace Engine {
namespace {

struct LayoutQueue {
    std::vector<Ref<Node>> dirty;
    std::uint64_t seenStructure = 0;
    // While set, marks are dropped. Arranging changes sizes, and RectTransform marks the layout on
    // a size change, so a rebuild would otherwise queue itself again.
    bool rebuilding = false;
};

/// Nodes tell nobody of a new parent, so the interface looks after any change to the scene.
void NoticeStructure(LayoutQueue& queue) {
    const Scene& scene = Scene::current();
    if (std::exchange(queue.seenStructure, scene.structureVersion()) == scene.structureVersion()) {
        return;
    }
    for (Component* component : scene.FindAll<Component>()) {
        if (const auto* rect = dynamic_cast<RectTransform*>(component)) {
            rect->Refresh();
        } else if (auto* group = dynamic_cast<LayoutGroup*>(component)) {
            group->NoticeChildren();
        }
    }
}

/// From the leaves up, so that a group sees the fitted sizes of its children.
void FitTree(Node& node, Axis axis) {
    for (Node* child : node.children()) {
        if (child->active()) FitTree(*child, axis);
    }
    if (auto* fitter = FindEnabled<SizeFitter>(node)) fitter->Arrange(axis);
}

// Parents go before children, since a group inside a group divides the size that the outer one has
// just given it.
void ArrangeTree(Node& node, Axis axis) {
    if (auto* group = FindEnabled<LayoutGroup>(node)) group->Arrange(axis);
    for (Node* child : node.children()) {
        if (child->active()) ArrangeTree(*child, axis);
    }
}

// Zero counts as an answer and replaces the earlier value; a negative value leaves it.
void Override(LayoutWish& wish, const UiComponent* component, Axis axis) {
    if (!component) return;
    const LayoutWish other = component->Measure(axis);
    if (other.min >= 0) wish.min = other.min;
    if (other.preferred >= 0) wish.preferred = other.preferred;
    if (other.flexible >= 0) wish.flexible = other.flexible;
}

}  // namespace

void MarkLayoutDirty(Node& node) {
    auto& queue = Service<LayoutQueue>();
    // What is not in the scene is marked when it is enabled.
    if (queue.rebuilding || !node.activeInScene()) return;
    // A label in a row in a column queues the column, because a new label size can change the row
    // and then the column.
    Node* top = &node;
    while (top->parent() && FindEnabled<LayoutGroup>(*top->parent())) top = top->parent();
    if (FindEnabled<LayoutController>(*top) && std::ranges::count(queue.dirty, Ref(top)) == 0) {
        queue.dirty.emplace_back(top);
    }
}

void RebuildLayout(Node& node) {
    auto& queue = Service<LayoutQueue>();
    const Vec2 sizeBefore = RectOf(node).size();
    const bool wasRebuilding = std::exchange(queue.rebuilding, true);
    for (const Axis axis : bothAxes) {
        FitTree(node, axis);
        ArrangeTree(node, axis);
    }
    queue.rebuilding = wasRebuilding;
    // Marks raised during the rebuild were dropped, so a node that came out with another size has
    // to report it to its parent here.
    if (RectOf(node).size() != sizeBefore && node.parent()) MarkLayoutDirty(*node.parent());
}

void FlushLayouts() {
    auto& queue = Service<LayoutQueue>();
    NoticeStructure(queue);
    while (!queue.dirty.empty()) {
        // The batch is moved out first: a rebuild may append to the queue, which would invalidate
        // an iteration over it. The outer loop picks up what was added.
        for (const auto& node : std::exchange(queue.dirty, {})) {
            if (node && node->activeInScene()) RebuildLayout(*node);
        }
    }
}

LayoutWish MeasureNode(const Node& node, Axis axis) {
    LayoutWish wish{0, 0, 0};
    Override(wish, FindEnabled<Graphic>(node), axis);
    Override(wish, FindEnabled<LayoutGroup>(node), axis);
    // The element comes last so that its values win over those of the graphic and the group.
    Override(wish, FindEnabled<LayoutElement>(node), axis);
    // A minimum of 120 with a preference of 80 gives a preference of 120.
    wish.preferred = std::max(wish.preferred, wish.min);
    return wish;
}

void LayoutController::OnEnable() {
    MarkLayoutDirty(node());
}

void LayoutController::OnDisable() {
    MarkLayoutDirty(node());
}

void LayoutElement::setIgnoreLayout(bool ignore) {
    if (std::exchange(ignoreLayout_, ignore) != ignore) MarkLayoutDirty(node());
}

LayoutWish LayoutElement::Measure(Axis axis) const {
    return {Along(minSize, axis), Along(preferredSize, axis), Along(flexibleSize, axis)};
}

void LayoutElement::OnEnable() {
    MarkLayoutDirty(node());
}

void LayoutElement::OnDisable() {
    MarkLayoutDirty(node());
}

void SizeFitter::Arrange(Axis axis) {
    if (axis == Axis::Horizontal ? fitWidth : fitHeight) {
        rectTransform().setSize(axis, MeasureNode(node(), axis).preferred);
    }
}

}  // namespace Engine
