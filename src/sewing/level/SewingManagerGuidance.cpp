/*
 * Guides the player through a level with hints drawn from the state of the holes. A stitch's
 * possible partner holes pulse, and after a delay a finger points at the first of them. In
 * brainless mode one numbered label at a time is lit along the sewing order, tracked by
 * `ActiveHoleIndex`. Once a stitch has gone wrong, the tip, undo and restart buttons may spark.
 * `pulseHoles` and `fingerHighlightTween_` remember what is showing, so each new hint first clears
 * the one before.
 */
#include "engine/tween/Tweens.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/widgets/BrovaRestartButton.h"
#include "game/widgets/SimpleTutorial.h"
#include "sewing/buttons/BrovaTipButton.h"
#include "sewing/hints/SewingHelp.h"
#include "sewing/hints/SewingTutorial.h"
#include "sewing/level/SewingManager.h"
#include "sewing/tips/ISewingNeedle.h"
#include "sewing/toy/SewingHole.h"
#include "sewing/undo/BrovaUndoButton.h"

namespace Sewing {
namespace {

LevelType CurrentLevelType() {
    return BrovaRoot::instance->levels->currLevelType;
}

// An index outside the order is ignored, so callers may step past the last hole without a check of
// their own.
void MarkNumber(const std::vector<Ref<SewingHole>>& order, int index, bool active) {
    if (index >= 0 && index < std::ssize(order)) order[index]->SetNumberLabelActive(active);
}

}  // namespace

bool SewingManager::BrainlessMode() const {
    return GameConfig::instance->brainlessMode && CurrentLevelType() == LevelType::Regular &&
           SewingHelp::instance;
}

bool SewingManager::ShowSimpleTutorial() const {
    return BrovaRoot::instance->levels->isBonusLevel &&
           GameConfig::instance->showSimpleTutorialOnBonusLevels;
}

bool SewingManager::ShowRestartSpark() const {
    const LevelType type = CurrentLevelType();
    return type != LevelType::Bonus_StarChain && type != LevelType::Bonus_SewChain &&
           !GameConfig::instance->useLevelTimer;
}

// The partners are the hole's own destination and the holes that name this one as theirs. If A and
// B point at each other, B is added for A by the first test and skipped in the loop, so it pulses
// once.
void SewingManager::ShowHeighbourHoles(SewingHole& hole) {
    HideHeighbourHoles();
    if (hole.destinationHole) pulseHoles.push_back(hole.destinationHole);
    for (const auto& other : holes) {
        if (other->destinationHole == &hole && other != hole.destinationHole) {
            pulseHoles.push_back(other);
        }
    }
    for (const auto& partner : pulseHoles) partner->BeginPulse(false);
    if (useTutorial) return;
    if (pulseHoles.empty()) {
        HideHighlightFinger();
    } else {
        ShowHighlightFinger(*pulseHoles[0]);
    }
}

void SewingManager::HideHeighbourHoles() {
    for (const auto& hole : pulseHoles) hole->StopPulse();
    pulseHoles.clear();
}

// Only one finger can be pending, because the earlier delay is killed first. A hole that is
// already taken gets none, but the old finger is still hidden.
void SewingManager::ShowHighlightFinger(SewingHole& hole) {
    HideHighlightFinger();
    if (hole.IsTaken) return;
    const auto pointAtHole = [this, target = Ref(hole)] {
        tutorial->ForcedSetHole(*target);
        tutorial->BeginShowArrow();
    };
    fingerHighlightTween_ =
        Tweens::Delay(*this, GameConfig::instance->holesFingerHighlightDelay, pointAtHole);
}

void SewingManager::HideHighlightFinger() {
    fingerHighlightTween_.Kill();
    tutorial->Hide();
}

void SewingManager::SparkOnWrongStitch(const SewingHole& hole) {
    // The stitch is judged from the hole before this one: a first hole has none, and nothing
    // sparks for it.
    const SewingHole* left = hole.prevHole.get();
    if (!left || !left->canBeTighten || left->ConnectedToDestionation()) return;
    const GameConfig& config = *GameConfig::instance;
    if (config.showHints && BrovaTipButton::instance) BrovaTipButton::instance->Spark();
    if (config.showUndo && BrovaUndoButton::instance) BrovaUndoButton::instance->Spark();
}

void SewingManager::ReportProgress() {
    if (BrovaRestartButton::instance) BrovaRestartButton::instance->SetInteractable(true);
    RecalcLevelCompletePercent();
    TryRestartSpark();
}

void SewingManager::TryRestartSpark() {
    if (!BrovaRestartButton::instance) return;
    const bool isSpoilt = HolesTakenPercent >= 100 && !IsAllHolesIsProperlyConnect;
    // A false result is passed on too, so a call after an undo can withdraw the spark.
    BrovaRestartButton::instance->ShowSpark(isSpoilt && ShowRestartSpark());
}

void SewingManager::InitNumbers() {
    const auto& order = HolesOrder();
    // The hole at index 0 gets no number. With four holes in the order, the others show 1, 2 and
    // 3, and only 1 starts active.
    for (int i = 1; i < std::ssize(order); ++i) {
        order[i]->ShowNumberLabel(i);
        order[i]->SetNumberLabelActive(i == 1);
    }
}

void SewingManager::AdvanceHoleNumbers() {
    if (!BrainlessMode()) return;
    MarkNumber(HolesOrder(), ActiveHoleIndex, false);
    // The index moves between the two calls: from 2, label 2 goes off and label 3 comes on. After
    // the last hole the index equals the size of the order, and no label is lit.
    MarkNumber(HolesOrder(), ++ActiveHoleIndex, true);
}

void SewingManager::OnBrainlessUndoStep() {
    if (BrainlessMode()) MarkNumber(HolesOrder(), ActiveHoleIndex--, false);
}

void SewingManager::HideHoleNumbers() {
    if (!BrainlessMode()) return;
    for (const auto& hole : holes) hole->HideNumberLabel();
}

void SewingManager::OnNeedleBeginDrag() {
    SimpleTutorial::Show(false, true, 0);
}

void SewingManager::OnNeedleEndDrag() {
    if (ShowSimpleTutorial())
        SimpleTutorial::Show(true, false, GameConfig::instance->simpleTutorialDelay);
}

void SewingManager::StopOfferingSimpleTutorial() {
    SimpleTutorial::Show(false, true, 0);
    // Hiding is not enough, as the next `OnNeedleEndDrag` could show the tutorial again.
    sewingNeedle().onBeginDrag.Unsubscribe(*this, &SewingManager::OnNeedleBeginDrag);
    sewingNeedle().onEndDrag.Unsubscribe(*this, &SewingManager::OnNeedleEndDrag);
}

}  // namespace Sewing
