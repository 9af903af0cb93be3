/*
 * Lists one level of the scene tree at a time and lets its rows switch nodes on and off.
 * `ShowTransform` picks the level and `UpdateView` rebuilds the rows from it; a row sends its
 * clicks back to the browser, which refuses protected nodes. Roots and protected nodes are
 * collected once per showing, at the first call of `roots()`, and disabling the view makes the
 * next showing collect them again.
 */
#include "debug/hiding/SceneDisablingView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "toolkit/UI/ViewLists.h"
#include "toolkit/scene/SceneSearch.h"

namespace VelmarTools::DebugTools {

void TransformView::Show(Node& shown, SceneDisablingView& browser) {
    curr = shown;
    view = browser;
    enabledCheckbox->SetIsOnWithoutNotify(shown.activeInScene());
    enabledCheckbox->interactable = !browser.IsProtected(shown);
    nameLabel->setText(shown.name);
    childCountLabel->setText(std::to_string(shown.children().size()));
    toChildrenParent->SetActive(!shown.children().empty());
}

void TransformView::OnEnabledChanged(bool on) {
    // The node's own switch is on but an ancestor's is off, so the checkbox already reads off and
    // switching this node could not make it appear. The click is dropped.
    const bool hiddenByParent = curr && curr->active() && !curr->activeInScene();
    if (curr && !hiddenByParent) view->SetTransformEnabled(*curr, on);
    // Read back from the node, because the request may have been dropped or refused, and a node
    // switched on below an inactive parent still does not show.
    enabledCheckbox->SetIsOnWithoutNotify(curr && curr->activeInScene());
}

void TransformView::OnToChildrenPressed() {
    if (curr) view->ShowTransform(curr.get());
}

SceneDisablingView::DepthPath SceneDisablingView::GetDepthPath(const Node* node) {
    if (!node) return {};
    const DepthPath above = GetDepthPath(node->parent());
    // Null has depth 0, which marks the node below it as a root and leaves out the arrow. Root
    // gives 1 and "Root", its child gives 2 and "Root->Child".
    return {above.depth + 1, above.depth == 0 ? node->name : above.path + "->" + node->name};
}

const std::vector<Ref<Node>>& SceneDisablingView::roots() {
    if (!std::exchange(transformsInited, true)) CollectRoots();
    std::erase(_roots, nullptr);
    return _roots;
}

void SceneDisablingView::CollectRoots() {
    const std::vector<Node*> enabled = Utils::GetAllEnabledRootTransformsOnScene();
    // The search finds only enabled roots, so one that was switched off here would vanish from the
    // list and could not be switched on again. Former roots are therefore carried over, unless
    // they were destroyed, gained a parent or are in the new list already.
    for (const Ref<Node>& old : std::exchange(_roots, {enabled.begin(), enabled.end()})) {
        if (old && !old->parent() && std::ranges::count(_roots, old) == 0) _roots.push_back(old);
    }
    UpdateProtected();
}

void SceneDisablingView::UpdateProtected() {
    protectedTransforms.clear();
    Protect(node());
    for (const auto* eventSystem : Scene::current().FindAll<EventSystem>())
        Protect(eventSystem->node());
    const Canvas* canvas = Canvas::Above(node());
    // A canvas in the world is drawn by its own camera; in other cases the main camera is
    // protected.
    debugPanelCamera =
        canvas && canvas->mode() == CanvasMode::World ? canvas->worldCamera.get() : Camera::main();
    if (debugPanelCamera) Protect(debugPanelCamera->node());
}

void SceneDisablingView::Protect(Node& node) {
    // Ancestors count too, since switching off any of them would take the node with it.
    for (Node* above = &node; above; above = above->parent())
        protectedTransforms.emplace_back(above);
}

bool SceneDisablingView::IsProtected(Node& node) const {
    return std::ranges::count(protectedTransforms, Ref(node)) > 0;
}

void SceneDisablingView::ShowTransform(Node* node) {
    curr = node;
    UpdateView();
}

void SceneDisablingView::OnToParentPressed() {
    ShowTransform(curr ? curr->parent() : nullptr);
}

void SceneDisablingView::SetTransformEnabled(Node& node, bool enabled) {
    // Compares the node's own switch, not whether it shows in the scene. Listeners hear only of
    // real changes, after the rows are up to date.
    if (IsProtected(node) || node.active() == enabled) return;
    node.SetActive(enabled);
    UpdateView();
    onSetTransformEnabled.Raise(node, enabled);
}

void SceneDisablingView::UpdateView() {
    const DepthPath place = GetDepthPath(curr.get());
    depthLabel->setText(std::to_string(place.depth));
    pathLabel->setText(place.path);
    backParent->SetActive(bool(curr));

    // Called even when children are to be listed, because the first call of a showing also fills
    // the protected list that each row asks about.
    transformModels = roots();
    if (curr) transformModels.assign(curr->children().begin(), curr->children().end());
    Utils::UpdatePrefabsList(
        transformViews, transformModels, *transformPrefab, viewsParent.get(),
        [this](const Ref<Node>& shown, TransformView& row) { row.Show(*shown, *this); });
}

void SceneDisablingView::OnLateFrame() {
    // Destroyed nodes leave null references in the listed models. Nodes that were added do not
    // trigger a rebuild; they appear at the next `UpdateView`.
    const bool lostANode = std::ranges::count(transformModels, Ref<Node>()) > 0;
    if (lostANode) UpdateView();
}

}  // namespace VelmarTools::DebugTools
