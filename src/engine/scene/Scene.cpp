/*
 * Steps the components of the active nodes and takes nodes and components out of the tree. A step
 * runs over a cached list that is rebuilt when the structure version has moved on, with pending
 * first-frame steps before and after it. Destruction goes in stages: `Doom` queues an object,
 * `Remove` finishes and detaches it, and `Bury` retires a component into the graveyard. Memory is
 * freed only in `FinishFrame`, so pointers in a list that is being stepped stay valid.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine {

Scene::Scene() : stage_(new Node("Scene")), shelf_(new Node("Templates")) {
    stage_->activeInScene_ = true;
}

Scene::~Scene() {
    // Must happen while both holders exist, because `Remove` erases a node from its parent's list.
    Clear();
}

Scene& Scene::current() {
    return Service<Scene>();
}

void Scene::Replace(Node& holder) {
    // Walks a copy, since `Remove` erases from the list of roots.
    for (Node* root : std::vector(roots())) {
        if (!root->keptAcrossScenes_) Remove(*root);
    }
    std::vector<Component*> arrivals;
    for (Node* root : std::vector(holder.children())) {
        root->MoveUnder(*stage_);
        root->PropagateActivity(arrivals);
    }
    Remove(holder);
    // Two passes over all the roots' components: the last `CreateIfDue` has returned before the
    // first `SyncRunning`, so the order of the roots does not matter between them.
    for (Component* component : arrivals) component->CreateIfDue();
    for (Component* component : arrivals) component->SyncRunning();
}

void Scene::NoteRunningChanged(const Component& component) {
    NoteStructureChanged();
    if (component.running_ && !component.started_) firstFramesPending_ = true;
}

const std::vector<Component*>& Scene::ActiveComponents() {
    // The versions start at 0 and 1, so the first call fills the list.
    if (std::exchange(activeVersion_, structureVersion_) != structureVersion_) {
        active_.clear();
        stage_->CollectComponents(active_, Inactive::Skip);
    }
    return active_;
}

void Scene::RunFirstFrameSteps() {
    // The flag is cleared before the pass. A component that begins to run during a first-frame
    // step sets it again, and so gets another pass.
    while (std::exchange(firstFramesPending_, false)) {
        for (Component* component : ActiveComponents()) {
            // `started_` is set before the call, so the step is not given twice. A component that
            // is not running keeps it unset and has its turn later.
            if (!component->running_ || std::exchange(component->started_, true)) continue;
            Guarded([component] { component->OnFirstFrame(); });
        }
    }
}

void Scene::RunStep(void (Component::*step)()) {
    RunFirstFrameSteps();
    for (Component* component : ActiveComponents()) {
        // `held_` is fixed by `BeginFrame`. If `modal` is cleared in the middle of a held frame,
        // no component passes this test until the next frame.
        if (held_ && !(modal && component->node().IsWithin(*modal))) continue;
        // Tested again for each component, because an earlier one in the list may have stopped it,
        // or started it without its first-frame step having run.
        if (component->running_ && component->started_) Guarded([&] { (component->*step)(); });
    }
    RunFirstFrameSteps();
}

void Scene::RunPhysicsSteps() {
    RunStep(&Component::OnPhysicsStep);
}

void Scene::RunFrameSteps() {
    RunStep(&Component::OnFrame);
}

void Scene::RunLateSteps() {
    RunStep(&Component::OnLateFrame);
}

void Scene::NotifyBackground(bool inBackground) {
    for (Component* component : FindAll<Component>()) {
        if (component->running_) Guarded([&] { component->OnBackground(inBackground); });
    }
}

void Scene::NotifyQuit() {
    for (Component* component : FindAll<Component>()) {
        if (component->running_) Guarded([&] { component->OnQuit(); });
    }
}

// Removes before it frees, so that what the queue destroys is freed in the same call. The
// graveyard is swapped out before its destructors run, and the loop repeats in case they fill it
// again.
void Scene::FinishFrame() {
    // A destroy step may doom further objects.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        Object* object = doomed_[i].get();
        if (auto* node = dynamic_cast<Node*>(object)) {
            Remove(*node);
        } else if (object) {
            Remove(static_cast<Component&>(*object));
        }
    }
    doomed_.clear();
    while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

// Reads the list anew each round, so that roots added by a destroy step go too.
void Scene::Clear() {
    for (Node* holder : {stage_.get(), shelf_.get()}) {
        while (!holder->children_.empty()) Remove(*holder->children_.back());
    }
    FinishFrame();
}

void Scene::Doom(Node& node) {
    if (!std::exchange(node.doomed_, true)) doomed_.emplace_back(node);
}

void Scene::Doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) doomed_.emplace_back(component);
}

void Scene::Remove(Node& node) {
    // `dying_` stops a destroy step from removing the same node again while its components are
    // being finished.
    if (node.isDestroyed() || std::exchange(node.dying_, true)) return;
    node.doomed_ = true;
    node.RefreshActivity();
    for (Component* component : node.FindAllInChildren<Component>(Inactive::Include)) {
        // An earlier destroy step may have moved it out of the tree.
        if (component->node().IsWithin(node)) component->Finish();
    }
    // Going on would put the same objects into the graveyard twice, and they would be deleted
    // twice.
    if (node.isDestroyed()) return;  // One of those steps destroyed an ancestor.

    std::erase(node.parent_->children_, &node);
    NoteStructureChanged();
    std::vector<Node*> tree;
    node.CollectNodes(tree);
    // The subtree is flattened: each node and component gets an owning entry of its own.
    for (Node* dead : tree) {
        for (Component* component : dead->components_) Bury(*component);
        dead->Retire();
        graveyard_.emplace_back(dead);
    }
}

void Scene::Remove(Component& component) {
    component.Finish();
    // Checked after `Finish`, whose destroy step may itself have destroyed the component.
    if (component.isDestroyed()) return;
    std::erase(component.node().components_, &component);
    NoteStructureChanged();
    Bury(component);
}

void Scene::Bury(Component& component) {
    component.Retire();
    graveyard_.emplace_back(&component);
}

}  // namespace Engine
