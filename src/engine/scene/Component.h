#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Node;

/// A script or an engine part on a `Node`. Include "engine/scene/Node.h" to use one.
///
/// Templates are copied through copy constructors, so whatever belongs to one live object only
/// (a physics body, a subscription) is set up in `OnCreate` or `OnEnable`.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& original);
    Component& operator=(const Component&) = delete;

    /// Not yet set in a constructor.
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene: between `OnEnable` and `OnDisable`.
    bool isRunning() const { return running_; }
    /// `OnCreate` has been called.
    bool isCreated() const { return created_; }

    /// Makes a task a routine: it also ends when this component's node is deactivated.
    Task<> StartRoutine(Task<> task);
    void StopAllRoutines() { ++routineEpoch_; }

protected:
    /// Once, when the node is first active in the scene, even if this component is disabled.
    /// Parents come before children, and a whole tree is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before this component's first physics, frame or late step.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References into the tree being destroyed still hold.
    virtual void OnDestroy() {}
    /// True on going to the background, false on coming back.
    virtual void OnBackground(bool /*inBackground*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Scene;

    void CreateIfDue();
    /// Calls `OnEnable` or `OnDisable` when the component's state asks for it.
    void SyncRunning();
    /// Disables the component for good and calls `OnDestroy`, once.
    void Finish();

    Node* node_ = nullptr;
    Component* (*copy_)(const Component&) = nullptr;
    std::uint32_t routineEpoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool finished_ = false;
};

}  // namespace Engine
