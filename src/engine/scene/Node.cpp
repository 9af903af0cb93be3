/*
 * Keeps the tree of nodes and passes changes of activity on to components. MoveUnder only relinks
 * a node; SetParent and SetActive follow up with RefreshActivity, which first updates the flags of
 * the whole subtree and then runs callbacks. Structural changes are reported to the Scene, which
 * also carries out destruction.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace Engine {

Node& Node::Create(std::string name) {
    return Scene::current().stage_->AddChild(std::move(name));
}

Node& Node::CreateTemplate(std::string name) {
    return Scene::current().shelf_->AddChild(std::move(name));
}

Node& Node::AddChild(std::string childName) {
    if (isDestroyed()) ThrowMissingObject(typeid(Node), handle());
    Node& child = *new Node(std::move(childName));
    child.layer = layer;
    // Can be copied directly, without RefreshActivity, because a new node has no components to
    // notify.
    child.activeInScene_ = activeInScene_;
    child.MoveUnder(*this);
    return child;
}

Node& Node::root() {
    return parent() ? parent_->root() : *this;
}

Node* Node::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    // "Panel/Title" looks for "Panel" here and for "Title" below it. Only the first child of a
    // given name is tried, even if a later namesake has the rest of the path.
    const auto found = std::ranges::find(children_, path.substr(0, slash), &Node::name);
    if (found == children_.end()) return nullptr;
    return slash == path.npos ? *found : (*found)->FindChild(path.substr(slash + 1));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& target = parent ? *parent : *Scene::current().stage_;
    if (&target == parent_ || dying_ || isDestroyed()) return;
    if (target.isDestroyed()) ThrowMissingObject(typeid(Node), target.handle());
    if (target.IsWithin(*this)) throw std::logic_error(path() + " cannot be its own descendant");

    // The world pose is read before the move, which changes what it is computed from.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    MoveUnder(target);
    if (keep == Keep::WorldPose) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        const Vec3 above = target.worldScale();
        // A world scale of 6 under a parent scale of 2 becomes 3 locally. Where the parent's scale
        // is 0 the division has no use, and the old local scale stays.
        setLocalScale(glm::mix(oldScale / above, localScale_, glm::equal(above, Vec3(0))));
    }
    // Comes last, so that OnCreate and OnEnable see the final pose.
    RefreshActivity();
}

void Node::MoveUnder(Node& parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = &parent;
    parent.children_.push_back(this);
    InvalidateWorld();
    Scene::current().NoteStructureChanged();
}

int Node::siblingIndex() const {
    return int(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::setSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    if (std::erase(siblings, this) == 0) return;
    // The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    Scene::current().NoteStructureChanged();
}

std::string Node::path() const {
    // The first test is for the scene's hidden nodes, whose null parent_ parent() would
    // dereference.
    return parent_ && parent() ? parent_->path() + "/" + name : name;
}

void Node::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Scene::current().NoteStructureChanged();
    RefreshActivity();
}

void Node::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // These steps may switch nodes again, so each component looks at its state afresh.
    for (Component* component : affected) component->CreateIfDue();
    // A second loop, so that OnEnable can rely on every affected component having had its turn at
    // creation.
    for (Component* component : affected) component->SyncRunning();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
    const bool now = active_ && !dying_ && parent_->activeInScene_;
    // Nothing below can have changed either, so the subtree is skipped. A switched-off child stays
    // as it is when its parent is switched on.
    if (now == activeInScene_) return;
    activeInScene_ = now;
    for (Component* component : components_) {
        if (!now) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (Node* child : children_) child->PropagateActivity(affected);
}

void Node::Attach(Component& component) {
    component.node_ = this;
    if (isDestroyed()) return Scene::current().Bury(component);
    components_.push_back(&component);
    Scene::current().NoteStructureChanged();
    component.CreateIfDue();
    component.SyncRunning();
}

void Node::CollectComponents(std::vector<Component*>& out, Inactive inactive) const {
    out.insert(out.end(), components_.begin(), components_.end());
    for (const Node* child : children_) {
        // Tests the node's own switch, not activeInScene_, so the search also works in templates.
        if (child->active_ || inactive == Inactive::Include)
            child->CollectComponents(out, inactive);
    }
}

void Node::CollectNodes(std::vector<Node*>& out) {
    out.push_back(this);
    for (Node* child : children_) child->CollectNodes(out);
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw MissingObjectError(fmt::format("{} has no {}", path(), ShortTypeName(type)));
}

void Destroy(Node& node) {
    Scene::current().Doom(node);
}

void Destroy(Component& component) {
    Scene::current().Doom(component);
}

void DestroyNow(Node& node) {
    Scene::current().Remove(node);
}

void DestroyNow(Component& component) {
    Scene::current().Remove(component);
}

}  // namespace Engine
