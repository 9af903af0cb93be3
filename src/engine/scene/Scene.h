#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

/// All the nodes of a run, in the scene and in templates, and the order in which they are stepped:
/// depth first, siblings in order, a node's components in the order added.
class Scene {
public:
    Scene();
    ~Scene();
    static Scene& current();

    const std::vector<Node*>& roots() const { return stage_->children(); }
    const std::vector<Node*>& templates() const { return shelf_->children(); }

    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        return stage_->FindAllInChildren<T>(inactive);
    }
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        return stage_->FindInChildren<T>(inactive);
    }

    /// Changes whenever a node or a component is added, moved, switched or destroyed; for caches.
    std::uint64_t structureVersion() const { return structureVersion_; }

    /// Destroys the roots that are not kept across scenes, and puts the children of `holder`, a
    /// template, in their place. They are created together.
    void Replace(Node& holder);

    /// While set, only this node's tree has frame and late steps: scaled time, physics, tweens and
    /// tasks all stand still. A change counts from the next frame.
    Ref<Node> modal;
    /// Whether this frame began with a `modal` node.
    bool isHeld() const { return held_; }

    // The steps of a frame, for the `Runtime`.
    void BeginFrame() { held_ = bool(modal); }
    void RunFirstFrameSteps();
    void RunPhysicsSteps();
    void RunFrameSteps();
    void RunLateSteps();
    void NotifyBackground(bool inBackground);
    void NotifyQuit();
    /// Destroys what waits for the frame's end, and frees what was destroyed during the frame.
    void FinishFrame();
    /// Destroys everything, templates too.
    void Clear();

private:
    friend class Component;
    friend class Node;
    friend Node& CopyTree(const Node&);
    friend void Destroy(Node&);
    friend void Destroy(Component&);
    friend void DestroyNow(Node&);
    friend void DestroyNow(Component&);

    void NoteStructureChanged() { ++structureVersion_; }
    void NoteRunningChanged(const Component& component);
    /// The components of active nodes. The list stays as it is during a step.
    const std::vector<Component*>& ActiveComponents();
    void RunStep(void (Component::*step)());

    void Doom(Node& node);
    void Doom(Component& component);
    void Remove(Node& node);
    void Remove(Component& component);
    void Bury(Component& component);

    std::unique_ptr<Node> stage_;  // Parent of the scene's roots.
    std::unique_ptr<Node> shelf_;  // Parent of the templates; never active.

    std::vector<Component*> active_;
    std::uint64_t activeVersion_ = 0;
    std::uint64_t structureVersion_ = 1;
    bool firstFramesPending_ = false;
    bool held_ = false;

    std::vector<Ref<Object>> doomed_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace Engine
