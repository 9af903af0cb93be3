/*
 * Three independent components that correct a layout: one forces nested groups to rebuild, one
 * copies a model rectangle chosen by orientation, and one scales a rectangle down to its parent.
 */
#include "toolkit/UI/layout/LayoutFixers.h"

#include <algorithm>

#include "engine/ui/LayoutGroups.h"
#include "toolkit/scene/EngineUtils.h"

namespace VelmarTools::UI {

void NestedLayoutsUpdater::Do(Node& root) {
    for (const LinearLayout* group : root.FindAllInChildren<LinearLayout>()) {
        Node& node = group->node();
        node.SetActive(false);
        node.SetActive(true);
        RebuildLayout(node);
    }
}

void NestedLayoutsUpdater::OnEnable() {
    // A group on this very node enables it again.
    if (std::exchange(updating_, true)) return;
    // The flag stays set during this call, so an `OnEnable` caused by the toggling returns at once
    // instead of recursing.
    Do(node());
    updating_ = false;
}

void OrientationFromRect::Follow() {
    const Ref<RectTransform>& model = Utils::IsVertical() ? vertical : horizontal;
    // With no model for this orientation, the rectangle keeps its last placement.
    if (!model) return;
    if (!_curr) _curr = RectOf(node());
    node().setPosition(model->node().position());
    _curr->setAnchors(model->anchorMin(), model->anchorMax());
    _curr->setAnchoredPosition(model->anchoredPosition());
    _curr->setSizeDelta(model->sizeDelta());
}

void ScaleDownToFitInParent::OnEnable() {
    const RectTransform& rect = RectOf(node());
    // An offset from the centre costs room on both sides: in a parent 1000 wide, an offset of 100
    // leaves 800, so a width of 1000 gets a scale of 0.8.
    const Vec2 room = Ref(rect.parentRect())->size() - 2.f * glm::abs(rect.anchoredPosition());
    float scale = 1;
    for (const Axis axis : bothAxes) {
        const float length = Along(rect.size(), axis);
        if (length > 0) scale = std::min(scale, Along(room, axis) / length);
    }
    node().setLocalScale(scale);
}

}  // namespace VelmarTools::UI
