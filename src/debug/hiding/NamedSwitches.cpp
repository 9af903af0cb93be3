/*
 * Groups marked nodes by name in one shared map, so that one toggle can switch a whole group.
 * Markers enter the map when created and leave it when destroyed. The list component reads the
 * names in each frame and keeps a row for each, and a row looks its nodes up again whenever it
 * needs them. A click goes from toggle to nodes, and the late frame writes the nodes' real state
 * back to the toggle.
 */
#include "debug/hiding/NamedSwitches.h"

#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "toolkit/UI/ViewLists.h"

namespace VelmarTools::DebugTools {

void DisablableSceneObject::OnCreate() {
    DebugDisablerToggleView::Add(*this);
}

void DisablableSceneObject::OnDestroy() {
    DebugDisablerToggleView::Remove(*this);
}

void DebugDisablerToggleView::Add(const DisablableSceneObject& marker) {
    (*goToDisable)[marker.name()].emplace_back(marker.node());
}

void DebugDisablerToggleView::Remove(const DisablableSceneObject& marker) {
    // The node may have been renamed since it was added.
    for (auto& [name, nodes] : *goToDisable) std::erase(nodes, Ref(marker.node()));
}

std::vector<Ref<Node>> DebugDisablerToggleView::nodes() const {
    const auto found = goToDisable->find(name);
    return found == goToDisable->end() ? std::vector<Ref<Node>>() : found->second;
}

void DebugDisablerToggleView::Show(const std::string& shownName) {
    name = shownName;
    nameLabel->setText(name);
}

void DebugDisablerToggleView::SetEnabled(bool enabled) {
    // This walks a copy of the list, so the loop holds even if switching a node adds or removes
    // markers.
    for (const Ref<Node>& marked : nodes()) {
        if (marked) marked->SetActive(enabled);
    }
}

void DebugDisablerToggleView::OnCreate() {
    toggle->onValueChanged.Subscribe(*this, &DebugDisablerToggleView::SetEnabled);
}

void DebugDisablerToggleView::OnLateFrame() {
    const auto all = nodes();
    const auto enabled = std::ranges::count_if(all, &Node::active);
    // A mixed group counts as on: with one of three nodes active the label reads "3 total 1
    // enabled 2 disabled". Notifying here would call `SetEnabled(true)` and switch on the other
    // two.
    toggle->SetIsOnWithoutNotify(enabled > 0);
    countLabel->setText(fmt::format("{0} total {1} enabled {2} disabled", all.size(), enabled,
                                    std::ssize(all) - enabled));
}

void DebugSceneObjectsDisabling::OnFrame() {
    std::vector<std::string> names;
    for (const auto& [name, nodes] : *DebugDisablerToggleView::goToDisable) names.push_back(name);
    Utils::UpdatePrefabsList(
        shown, names, *toggleTemplate, &node(),
        [](const std::string& name, DebugDisablerToggleView& row) { row.Show(name); });
}

}  // namespace VelmarTools::DebugTools
