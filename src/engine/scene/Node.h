#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Whether a search also looks at nodes that are switched off.
enum class Inactive { Skip, Include };

/// What a node keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// One object of the scene, or of a template: a name, a transform, children and components.
/// Pointers and references to nodes and components hold until the frame's end; keep a `Ref`.
class Node final : public Object {
public:
    /// A new root of the scene.
    static Node& Create(std::string name);
    /// A new root outside the scene. Nothing in its tree runs, so it can be set up at leisure and
    /// then copied with `Instantiate`, or moved into the scene with `SetParent`.
    static Node& CreateTemplate(std::string name);
    Node& AddChild(std::string name);

    std::string name;
    int layer = 0;  ///< 0 to 31; cameras choose what they draw by it.

    /// Null for a root.
    Node* parent() const { return parent_->parent_ ? parent_ : nullptr; }
    Node& root();
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Node*>& children() const { return children_; }
    /// Follows a path of names such as "Panel/Title"; null when there is none.
    Node* FindChild(std::string_view path) const;
    /// Also true for the node itself.
    bool IsWithin(const Node& ancestor) const;
    /// Null makes it a root of the scene.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    int siblingIndex() const;
    /// Clamped to the siblings there are.
    void setSiblingIndex(int index);
    /// The names from the root down, for messages.
    std::string path() const;
    /// This node's root survives scene loads.
    void KeepAcrossScenes() { root().keptAcrossScenes_ = true; }

    /// The node's own switch.
    bool active() const { return active_; }
    /// It is in the scene, and it and all its ancestors are switched on.
    bool activeInScene() const { return activeInScene_; }
    void SetActive(bool active);
    /// It or an ancestor is to be destroyed at the frame's end.
    bool isDoomed() const { return doomed_ || (parent_ && parent_->isDoomed()); }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return ToEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(FromEuler(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    Vec3 position() const { return localToWorld()[3]; }
    Quat rotation() const;
    Vec3 euler() const { return ToEuler(rotation()); }
    /// The product of the scales above; exact unless a turned node lies under an uneven scale.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(FromEuler(degrees)); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    const Mat4& localToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return localToWorld() * Vec4(localPoint, 1); }
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever `localToWorld` may have; for caches.
    std::uint32_t transformVersion() const;

    /// On a node that is active in the scene, the component is created and enabled in this call.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component*>(component)->copy_ =
                [](const Component& original) -> Component* {
                return new T(static_cast<const T&>(original));
            };
        }
        Attach(*component);
        return *component;
    }
    const std::vector<Component*>& components() const { return components_; }

    /// The first component that is, derives from or implements `T`; null when there is none.
    template <class T>
    T* Find() const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    /// As `Find`, but throws `MissingObjectError`.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissingComponent(typeid(T));
        return *match;
    }
    template <class T>
    T& GetOrAdd() {
        T* match = Find<T>();
        return match ? *match : Add<T>();
    }
    /// Looks at this node, then upwards.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !parent_ ? match : parent_->FindInParents<T>();
    }
    /// Looks at this node, whether or not it is active, then depth first at its descendants.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        const auto matches = FindAllInChildren<T>(inactive);
        return matches.empty() ? nullptr : matches.front();
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> all;
        CollectComponents(all, inactive);
        std::vector<T*> matches;
        for (Component* component : all) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

private:
    friend class Scene;
    friend Node& CopyTree(const Node& original);

    explicit Node(std::string name) : name(std::move(name)) {}
    Node(const Node& original);

    void Attach(Component& component);
    void MoveUnder(Node& parent);
    void CollectComponents(std::vector<Component*>& out, Inactive inactive) const;
    void CollectNodes(std::vector<Node*>& out);
    void CopyContentsTo(Node& copy) const;
    /// Brings `activeInScene` and the components' life cycle in line with the switches.
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void InvalidateWorld();
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    // Roots hang under one of the scene's two hidden nodes, which alone have no parent. A node owns
    // its children and components; `Scene` frees them.
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<Component*> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable std::uint32_t worldVersion_ = 0;
    mutable bool worldIsStale_ = true;

    bool active_ = true;
    bool activeInScene_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool keptAcrossScenes_ = false;
};

/// Copies a template or a live tree into a new template. References inside the tree point at the
/// copy; those that lead out of it are kept.
Node& CopyTree(const Node& original);

/// Copies a tree, with its name and local pose, under `parent` (null: into the scene's roots).
Node& Instantiate(const Node& original, Node* parent = nullptr);
Node& Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent = nullptr);

/// Copies the component's node, and gives the component's counterpart.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement... placement) {
    const auto& siblings = original.node().components();
    std::size_t index = 0;
    while (siblings.at(index) != &original) ++index;
    Node& copy = CopyTree(original.node());
    T& counterpart = static_cast<T&>(*copy.components()[index]);
    PlaceCopy(copy, placement...);
    return counterpart;
}

/// Moves a tree from `CopyTree` into the scene, where it is created.
void PlaceCopy(Node& copy, Node* parent = nullptr);
void PlaceCopy(Node& copy, Vec3 position, Quat rotation, Node* parent = nullptr);

/// At the frame's end.
void Destroy(Node& node);
void Destroy(Component& component);
/// At once. Safe from the object's own step: its memory lasts until the frame's end.
void DestroyNow(Node& node);
void DestroyNow(Component& component);

}  // namespace Engine
