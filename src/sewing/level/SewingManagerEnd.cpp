/*
 * Ends a level and presents the toy. A clean win, a dirty win and a skip each settle the stars
 * first and then meet in DoEndLevel, which runs once per level because of `isFinished`. It stops
 * the thread and the physics, measures the toy, and hands over to PresentToy; that centres the toy
 * or waits, and BeginRocking then starts the swing and the countdown to the result.
 */
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"
#include "sewing/hints/SewingTutorial.h"
#include "sewing/level/SewingManager.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadLineRenderer.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/ISewingNeedle.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingHole.h"
#include "sewing/toy/SewingToy.h"

namespace Sewing {
namespace {

/// Whether `condition` has held without a break for longer than `seconds`.
bool HasHeld(bool condition, float seconds, bool& started, float& startTime) {
    // The start is noted only when the condition turns true, in variables the caller keeps between
    // frames. With `seconds` 1 and a start at 10, the answer is still false at 11 and true just
    // after; a single false frame in between starts the count again.
    if (condition && !started) startTime = Time::time();
    started = condition;
    return condition && Time::time() - startTime > seconds;
}

template <class T>
void DestroyAll(const Node& root) {
    for (T* component : root.FindAllInChildren<T>()) DestroyNow(*component);
}

}  // namespace

bool SewingManager::CheckForWin() {
    const bool isShut = std::ranges::all_of(holes, [](const auto& hole) {
        // Unlike the progress figures, this ignores `canBeTighten`: every hole with a partner must
        // be properly connected.
        return !hole->destinationHole || hole->IsProperlyConnect();
    });
    if (isFinished || !HasHeld(isShut, checkHoleProperlyDelay, isWinStarted, winStartTime)) {
        return false;
    }

    const GameConfig& config = *GameConfig::instance;
    GameManager& game = *GameManager::instance;
    if (config.winStarsByTornParts) {
        game.SetStarsByTornParts(0);
    } else {
        // Adds to the stars already counted: two, or one in two-star mode.
        game.IncStars();
        if (!config.twoStarsMode) game.IncStars();
    }
    if (config.useOutlinesOnWinLose) toy->ShowRightAnimation();
    DoEndLevel(true);
    return true;
}

void SewingManager::CheckForDirtyWin() {
    // Stuck means that the thread is being tightened, some pair is still unjoined, no free hole is
    // in reach and every part is at rest. One moving part restarts the timer.
    const bool isStuck = !isFinished && !IsAllHolesIsProperlyConnect && isTighting() &&
                         !canReachFreeHole() &&
                         std::ranges::none_of(clothes, [](const auto& c) { return c->IsMoving; });
    if (HasHeld(isStuck, GameConfig::instance->dirtyWinTimer, dirtyWinStarted, dirtyWinTime)) {
        EndEarly();
    }
}

bool SewingManager::canReachFreeHole() const {
    const SewingThreadSpine& rope = *lines.back()->sewingSpine;
    return std::ranges::any_of(holes, [&](const auto& hole) {
        // Measured from the start of the open stitch, not from its head, because the full rope can
        // still be laid out from there. With `maxLength` 5, a hole at 4.9 is in reach and one at
        // exactly 5 is not.
        return hole->Visible() && !hole->IsTaken &&
               SqrLength(hole->position() - rope.StartPoint()) < rope.maxLength * rope.maxLength;
    });
}

void SewingManager::EndEarly() {
    const GameConfig& config = *GameConfig::instance;
    // Two-star mode alone marks the torn parts but adds no star; with `winStarsByTornParts` their
    // number sets the stars.
    if (config.winStarsByTornParts || config.twoStarsMode) {
        const auto tornParts = toy->GetTornParts();
        for (const auto& part : tornParts) part->ShowWrongAnimation();
        if (config.winStarsByTornParts) {
            GameManager::instance->SetStarsByTornParts(int(tornParts.size()));
        }
    } else {
        GameManager::instance->IncStars();
    }
    DoEndLevel(false);
}

void SewingManager::SkipLevel() {
    Skip(3, true);
}

void SewingManager::SkipLevelDirty() {
    Skip(1, false);
}

void SewingManager::Skip(int stars, bool levelCompletedProperly) {
    // Tested here as well as in DoEndLevel, or a late skip would overwrite the stars of a level
    // that has ended.
    if (isFinished) return;
    AwardSkip(stars);
    DoEndLevel(levelCompletedProperly);
    if (GameConfig::instance->useOutlinesOnWinLose) toy->ShowRightAnimation();
}

void SewingManager::AwardSkip(int stars) {
    // Assigned, not added, so stars counted earlier do not matter.
    GameManager::instance->starsCount = stars;
    GameManager::instance->skipUsed = true;
}

void SewingManager::DoEndLevel(bool levelCompletedProperly) {
    if (isFinished) return;
    GameManager::instance->LevelCompleted();
    HideHoleNumbers();
    if (BrovaLevelsView::instance) BrovaLevelsView::instance->PreloadNextLevel();
    StopOfferingSimpleTutorial();
    HideHighlightFinger();
    // Set before the event and StopDrag, so that listeners already see an ended level and
    // UnblockNeedle refuses to free the needle.
    isFinished = true;
    isMended = levelCompletedProperly;
    WinSequenceStarted.Raise();
    if (useTutorial) tutorial->Close();
    StopDrag();

    // The box is that of the whole toy, measured between two frames so that nobody sees a jump.
    toy->BakeParts();
    // The parts were baked just before, which lets GoToBaked undo this jump. `toyBounds` has to be
    // ready before PresentToy, which reads its centre.
    toy->GoToOrigin(true, true);
    toyBounds = toy->CalcBounds();
    toy->GoToBaked();
    if (levelCompletedProperly && goToOriginOnWin) toy->GoToOrigin(false, false);

    PresentToy();
    WinAction();
}

void SewingManager::StopDrag() {
    sewingNeedle().BlockDrag();
    sewingNeedle().HideModel();
    for (const auto& line : lines) {
        if (!hideOnlyLastLine || line == lines.back()) line->sewingLineRenderer->Hide();
    }

    const Node& parts = toy->node();
    // Joints go before bodies, so that none is left attached to a body that is gone.
    DestroyAll<HingeJoint>(parts);
    DestroyAll<TargetJoint>(parts);
    DestroyAll<Body>(parts);
    for (auto* sprite : parts.FindAllInChildren<SpriteRenderer>()) sprite->setEnabled(false);
}

void SewingManager::PresentToy() {
    constexpr float pauseInPlace = 0.65f;
    Node& toyNode = toy->node();
    const Vec2 centre = toyBounds.center;
    // A toy within 0.01 of the centre point stays where it is and waits 0.65 seconds instead; both
    // branches lead to BeginRocking.
    if (moveToCenter && glm::distance(centre, Vec2(centerPoint->position())) > 0.01f) {
        Tweens::Move(toyNode, Vec3(Vec2(toyNode.position()) - centre, 0), moveToCenterDelay)
            .OnComplete(*this, [this] { BeginRocking(); });
    } else {
        if (reparentToToy) node().SetParent(&toyNode);
        Tweens::Delay(*this, pauseInPlace, [this] { BeginRocking(); });
    }
}

void SewingManager::BeginRocking() {
    if (reparentToToy) node().SetParent(&toy->node());
    // Runs beside the rocking, which never ends by itself, so the toy still swings when the result
    // comes.
    Tweens::Delay(*this, winDelay, [] { GameManager::instance->DoLoseOrWin(false, false); });

    const auto rock = [this] {
        // The first turn below covers half a swing, so a full one gets twice the time. With the
        // defaults the toy turns to -30 degrees in 1 second, then swings between -30 and 30 in 2
        // seconds each way.
        Tweens::Rotate(toy->node(), FromEuler({0, -rotationAngle, 0}), 2 * rotationDelay)
            .SetEase(rotationEase)
            .SetLoops(loopForever, LoopMode::Yoyo);
    };
    Tweens::Rotate(toy->node(), FromEuler({0, rotationAngle, 0}), rotationDelay)
        .OnComplete(*this, rock);
}

void SewingManager::HideToy() {
    // A toy already hidden is left alone.
    if (!toy || !toy->node().active()) return;
    Tweens::Kill(*toy);
    Node& toyNode = toy->node();
    // Swells to 1.2 times its size, then shrinks to nothing; the node is switched off after 0.8
    // seconds.
    Sequence(*toy)
        .Append(Tweens::Scale(toyNode, toyNode.localScale().x * 1.2f, 0.3f))
        .Append(Tweens::Scale(toyNode, 0, 0.5f))
        .AppendCallback([&toyNode] { toyNode.SetActive(false); });
}

}  // namespace Sewing
