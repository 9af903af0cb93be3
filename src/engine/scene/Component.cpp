/*
 * Moves a component through its life cycle by comparing flags with the node's state, so repeated
 * calls do no harm; each flag changes before its callback, which may therefore call back in.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Engine {

Component::Component(const Component& original)
    : Object(original), copy_(original.copy_), enabled_(original.enabled_) {}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    SyncRunning();
}

Task<> Component::StartRoutine(Task<> task) {
    if (!node_->activeInScene()) task.Stop();
    // StopAllRoutines raises the epoch, so tasks holding the old number end while later ones run
    // on.
    task.RunWhile(
        [self = Ref(this), epoch = routineEpoch_] { return self && self->routineEpoch_ == epoch; });
    return task;
}

void Component::CreateIfDue() {
    if (created_ || doomed_ || !node_->activeInScene() || node_->isDoomed()) return;
    created_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool shouldRun = created_ && !finished_ && enabled_ && node_->activeInScene();
    // A doomed component can still be disabled, but no longer enabled.
    if (shouldRun == running_ || (shouldRun && (doomed_ || node_->isDoomed()))) return;
    running_ = shouldRun;
    Scene::current().NoteRunningChanged(*this);
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    doomed_ = true;
    if (std::exchange(finished_, true)) return;
    // With finished_ set this can only disable, so OnDisable precedes OnDestroy.
    SyncRunning();
    if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace Engine
