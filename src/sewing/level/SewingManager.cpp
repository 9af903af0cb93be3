/*
 * Sets a level up and drives it. Holes and cloth parts register themselves, then the first frame
 * spawns the thread and starts the guide or the hole numbers. After that, each frame looks for a
 * capture and then for an end, while physics steps pull the thread during automatic tightening.
 * Both kinds of needle are reached through sewingNeedle(), and the open stitch is the last entry
 * of `lines`.
 */
#include "sewing/level/SewingManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "sewing/development/DebugUtils.h"
#include "sewing/hints/SewingHelp.h"
#include "sewing/hints/SewingTutorial.h"
#include "sewing/thread/SewingLineConfig.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/SewingNeedle.h"
#include "sewing/tips/SewingNeedle1.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void SewingManager::OnCreate() {
    instance = this;
    // Must be set before sewingNeedle() is used below, since it decides which needle's drag events
    // are subscribed to.
    needleVisile = usesVisibleNeedle();
    if (sewingNeedleInstance) sewingNeedleInstance->node().SetActive(needleVisile);
    sewingNeedle1Instance->node().SetActive(!needleVisile);
    sewingNeedle().onBeginDrag.Subscribe(*this, &SewingManager::OnNeedleBeginDrag);
    sewingNeedle().onEndDrag.Subscribe(*this, &SewingManager::OnNeedleEndDrag);
}

void SewingManager::OnFirstFrame() {
    instance = this;
    SpawnFirstLine();
    if (GameConfig::instance->autoTighting) SewingLineConfig::instance->tightThread = false;

    // The guided level comes round again once the list has been played through.
    const auto& levels = *BrovaRoot::instance->levels;
    // With 10 locations, an index of 9 or more turns the guide off.
    if (levels.currLocationInd() >= levels.locationsCount() - 1) useTutorial = false;
    if (useTutorial) tutorial->ShowTutorial();

    if (BrainlessMode()) {
        InitNumbers();
    } else {
        for (const auto& hole : holes) hole->ClearNumberLabel();
    }
}

void SewingManager::OnPhysicsStep() {
    if (useAutoTighting) PullThread();
}

void SewingManager::OnFrame() {
    if (!isFinished) {
        // The capture comes first, so the end checks see the holes as this frame leaves them. A
        // clean win returns true and thereby keeps the dirty check from running in the same frame.
        if (spawned) CheckLineInHole();
        if (!CheckForWin()) CheckForDirtyWin();
    }
    if (Input::DevKeyPressed(Key::Space)) SkipLevel();
    if (Input::DevKeyPressed(Key::Q)) SkipLevelDirty();
    DebugUtils::DrawRect(toyBounds.min(), toyBounds.max(), Color::red);
}

bool SewingManager::usesVisibleNeedle() const {
    return GameConfig::instance->needleVisible;
}

SewingLinePainter* SewingManager::ActiveLine() const {
    return lines.empty() ? nullptr : lines.back().get();
}

ISewingNeedle& SewingManager::sewingNeedle() const {
    if (needleVisile) return *sewingNeedleInstance;
    return *sewingNeedle1Instance;
}

float SewingManager::LineSpeed() const {
    return customLineSpeed > 0 ? customLineSpeed : GameConfig::instance->lineSpeed;
}

const std::vector<Ref<SewingHole>>& SewingManager::HolesOrder() const {
    return SewingHelp::instance->holesOrder;
}

void SewingManager::RegisterHole(SewingHole& hole) {
    holes.emplace_back(hole);
}

void SewingManager::RegisterCloth(SewingCloth& cloth) {
    clothes.emplace_back(cloth);
}

void SewingManager::RecalcHoles() {
    for (const auto& hole : holes) hole->RecalcDestionantionDistance();
}

void SewingManager::BlockNeedle() {
    sewingNeedle().BlockDrag();
}

void SewingManager::UnblockNeedle() {
    // Once the level has ended the needle stays blocked, whoever asks for it back.
    if (!isFinished) sewingNeedle().UnblockDrag();
}

bool SewingManager::isOpenStitchPulling() const {
    const SewingLinePainter* line = ActiveLine();
    return line && line->sewingSpine->GetIsPulling();
}

bool SewingManager::isTighting() const {
    // `PreventTighting` masks only the pull of the open stitch; automatic tightening and the
    // hint's own still count.
    return (!PreventTighting && isOpenStitchPulling()) || useAutoTighting ||
           (SewingHelp::instance && SewingHelp::instance->Tighting);
}

void SewingManager::PullThread() {
    if (instance && !instance->isFinished) instance->sewingNeedle().TryPullTight();
}

void SewingManager::LineTighting() {
    // Any tightening step, even with pairs still unjoined, restarts the count of the restart
    // pulse.
    lastRestartPulseTime = Time::time();
    if (IsAllHolesIsProperlyConnect) LineTighted.Raise();
}

bool SewingManager::areAllHolesTaken() const {
    return std::ranges::all_of(holes, [](const auto& hole) { return hole->IsTaken; });
}

bool SewingManager::isAutoTightingConfigured() const {
    return GameConfig::instance->autoTighting || GameConfig::instance->autoTightAtTheEnd;
}

void SewingManager::TryAutotighting() {
    if (!isAutoTightingConfigured()) return;
    // Each call first cancels what an earlier one began, both the running pull and the pending
    // delay, so the wait starts anew.
    useAutoTighting = false;
    autotightingCall_.Kill();
    if (!areAllHolesTaken()) return;
    autotightingCall_ = Tweens::Delay(*this, GameConfig::instance->autotightingDelay, [this] {
        // Asked again because a hole may have been freed during the delay.
        if (areAllHolesTaken()) AutotightingAction();
    });
}

void SewingManager::AutotightingAction() {
    constexpr size_t partsForFullPower = 5;
    // From here on OnPhysicsStep makes one pull per step.
    useAutoTighting = true;
    SewingLineConfig& config = *SewingLineConfig::instance;
    // The config is shared, so its value is kept before it is overwritten.
    oldTightValue = config.tightManualValue;
    // Toys with fewer than five parts are pulled more gently: with `tightPower` 1.5, three parts
    // give 1.05 and five give the full 1.5.
    config.tightManualValue =
        SewingHelp::instance->tightPower * (clothes.size() < partsForFullPower ? 0.7f : 1);
}

}  // namespace Sewing
