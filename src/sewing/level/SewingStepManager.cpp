/*
 * Records the level before each capture and rolls it back one capture at a time. `MakeStep` must
 * run before the capture changes anything, because the restore assumes that the level now has one
 * stitch more than the snapshot. `ApplyLastStep` restores the thread, then the cloth parts, and
 * drops the snapshot. `UndoStep` wraps it with the undo policy and the manager's recalculations,
 * while `stepsCountChanged` keeps the policy's count in step with `steps`.
 */
#include "sewing/level/SewingStepManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Joint.h"
#include "game/GameConfig.h"
#include "game/widgets/BrovaRestartButton.h"
#include "sewing/level/SewingManager.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/ISewingNeedle.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingHole.h"
#include "sewing/undo/UndoManager.h"

namespace Sewing {
namespace {

UndoManager* AddPolicy(Node& node) {
    switch (GameConfig::instance->undoType) {
        case UndoType::UNDO_FSeach3Undo: return &node.Add<UndoManager_FSeach3Undo>();
        case UndoType::UNDO_3UndoPerLevel: return &node.Add<UndoManager_3UndoPerLevel>();
    }
    // Any other undo type has no policy; `OnFirstFrame` then subscribes nothing, and steps are
    // still recorded.
    return nullptr;
}

std::vector<TargetJoint*> JointsOf(const SewingCloth& cloth) {
    return cloth.node().FindAllInChildren<TargetJoint>();
}

}  // namespace

void SewingStepManager::OnFirstFrame() {
    UndoManager* policy = AddPolicy(node());
    if (!policy) return;
    policy->Init();
    stepsCountChanged.Subscribe(*policy, [this, policy] {
        policy->SetSteps(Steps());
        policy->UpdateUndoView();
    });
}

void SewingStepManager::OnFrame() {
    if (Input::DevKeyPressed(Key::R)) ApplyLastStep();
}

SewingManager& SewingStepManager::sewingManager() const {
    return *SewingManager::instance;
}

void SewingStepManager::MakeStep() {
    const SewingManager& manager = sewingManager();
    const ISewingNeedle& tip = manager.sewingNeedle();
    // This refers into `steps`, so nothing else may be added there until the snapshot is filled.
    SewingStep& step = steps.emplace_back();
    step.needle = {tip.node().position(), tip.node().rotation(), tip.points};
    for (const auto& line : manager.lines) {
        step.lines.push_back({line->endHole, line->sewingSpine->points});
    }
    for (const auto& hole : manager.holes) step.holes.push_back({hole->Position()});
    for (const auto& cloth : manager.clothes) {
        SewingStepCloth record{cloth->node().position(), cloth->node().rotation()};
        for (const TargetJoint* joint : JointsOf(*cloth)) {
            record.joints.push_back({joint->anchor, joint->target});
        }
        step.clothes.push_back(std::move(record));
    }
    // Raised once the snapshot is complete, as the listener reads the new count at once.
    stepsCountChanged.Raise();
}

void SewingStepManager::UndoStep() {
    SewingManager& manager = sewingManager();
    if (manager.isFinished) return;
    if (UndoManager::instance) UndoManager::instance->UndoStep();
    ApplyLastStep();
    // The manager's figures still describe the undone capture, so they are worked out again before
    // the restart spark is judged at the end.
    manager.RecalcAllHolesProperlyConnect();
    manager.RecalcLevelCompletePercent();
    manager.TryAutotighting();
    stepsCountChanged.Raise();
    if (steps.empty() && BrovaRestartButton::instance) {
        BrovaRestartButton::instance->SetInteractable(false);
    }
    manager.TryRestartSpark();
}

void SewingStepManager::ApplyLastStep() {
    // Checked here as well as in `UndoStep`, because the developer key calls this directly.
    if (steps.empty() || sewingManager().isFinished) return;
    sewingManager().OnBrainlessUndoStep();
    RestoreThread(steps.back());
    RestoreParts(steps.back());
    steps.pop_back();
}

void SewingStepManager::RestoreThread(const SewingStep& step) {
    SewingManager& manager = sewingManager();
    // The capture closed one stitch and opened another. Once the newest is gone, the last one left
    // is the stitch to reopen, and it matches the last recorded line.
    manager.RemoveLastLine();
    for (size_t i = 0; i + 1 < step.lines.size(); ++i) {
        manager.lines[i]->sewingSpine->SetPoints(step.lines[i].spinePoints);
    }

    std::vector<Vec3> kept = step.lines.back().spinePoints;
    // The tail of the rope is cut so that the tip steps back: at a share of 0.85, ten points
    // become eight. At least two stay, one laid and one for the tip.
    kept.resize(std::max(2, TruncateToInt(float(kept.size()) * pointsDropValue)));
    // Read before `kept` is moved into the spine. The needle goes here and not to its recorded
    // position; only its rotation comes from the snapshot.
    const Vec3 end = kept.back();
    SewingLinePainter& reopened = *manager.lines.back();
    reopened.sewingSpine->SetPoints(std::move(kept));
    reopened.UndoStopDraw();
    reopened.UndoFinishDraw();

    ISewingNeedle& tip = manager.sewingNeedle();
    tip.node().setPosition(end);
    tip.node().setRotation(step.needle.rotation);
    tip.SetPoints({end, end});

    // `endHole` is already empty when the hole's `UndoTake` runs. The stitch must have been closed
    // at a hole, or there is nothing to release.
    std::exchange(reopened.endHole, {})->UndoTake();
    if (reopened.startHole) manager.ShowHeighbourHoles(*reopened.startHole);
}

void SewingStepManager::RestoreParts(const SewingStep& step) {
    for (size_t part = 0; part < step.clothes.size(); ++part) {
        const SewingStepCloth& record = step.clothes[part];
        // Parts are matched by index, so `clothes` must keep its order and size between a snapshot
        // and its undo.
        const SewingCloth& cloth = *sewingManager().clothes[part];
        cloth.node().setPosition(record.position);
        cloth.node().setRotation(record.rotation);

        const auto joints = JointsOf(cloth);
        for (size_t i = 0; i < joints.size(); ++i) {
            // Joints past the recorded count were added since the snapshot. With two recorded and
            // three found, the third is destroyed, which relies on older joints being listed
            // first.
            if (i >= record.joints.size()) {
                DestroyNow(*joints[i]);
                continue;
            }
            joints[i]->autoTarget = false;
            joints[i]->anchor = record.joints[i].anchor;
            joints[i]->target = record.joints[i].target;
        }
    }
}

}  // namespace Sewing
