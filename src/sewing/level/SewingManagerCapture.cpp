/*
 * Turns the thread's contact with holes into stitches and keeps the progress figures. Every scan
 * walks the untaken holes; with the thread head it captures directly, with the visible needle it
 * leaves the lock to the needle. LineInHole then closes the open stitch, opens the next and brings
 * the guide, progress and automatic tightening up to date. Both scans share the line's
 * `lastConnectedHole`, which keeps a hole released by an undo from being captured again at once.
 */
#include "game/GameConfig.h"
#include "game/audio/BrovaSoundManager.h"
#include "sewing/hints/SewingTutorial.h"
#include "sewing/level/SewingManager.h"
#include "sewing/level/SewingStepManager.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/SewingNeedle.h"
#include "sewing/tips/SewingNeedle1.h"
#include "sewing/toy/SewingHole.h"
#include "toolkit/effects/EffectsManager.h"
#include "toolkit/haptics/Haptic.h"

namespace Sewing {
namespace {

bool IsWithin(Vec3 a, Vec3 b, float distance) {
    // Comparing squares spares the root; a point exactly at the distance counts as within.
    return SqrLength(a - b) <= distance * distance;
}

bool IsPairHole(const SewingHole& hole) {
    return hole.canBeTighten && hole.destinationHole;
}

float Percent(int part, int whole) {
    // A level without such holes counts as complete. The cast comes before the division, so 3 of 4
    // gives 75 and not 0.
    return whole == 0 ? 100 : float(part) / float(whole) * 100;
}

}  // namespace

float SewingManager::magnetDistance() const {
    return useHelpMagnetDistance ? helpMagnetDistance : GameConfig::instance->holeMagnetDistance;
}

float SewingManager::releaseDistance() const {
    // Leaves out the help distance, which widens or narrows only the capture.
    return GameConfig::instance->holeMagnetDistance;
}

void SewingManager::CheckLineInHole() {
    if (needleVisile) {
        CheckVisibleNeedle();
    } else {
        CheckThreadHead();
    }
}

void SewingManager::CheckThreadHead() {
    SewingLinePainter& line = *lines.back();
    const SewingThreadSpine& rope = *line.sewingSpine;
    const Vec3 start = rope.StartPoint();
    const Vec3 end = rope.LastPoint();
    for (const auto& candidate : holes) {
        SewingHole& hole = *candidate;
        if (hole.IsTaken || !MayCapture(hole)) continue;
        const Vec3 place = hole.position();
        const bool wasReleased = line.lastConnectedHole == &hole;
        // Two ranges must hold: the hole lies within the rope's reach from the stitch's start, and
        // the head is close enough to the hole.
        if (hole.Visible() && hole.CanBeTaked && IsWithin(place, start, rope.movingOffset()) &&
            IsWithin(place, end, magnetDistance())) {
            // The head still rests on the hole it was released from, so the scan ends without a
            // capture.
            if (wasReleased) return;
            sewingNeedle1Instance->node().setPosition(hole.Position());
            sewingNeedle1Instance->Apply(hole);
            LineInHole(hole);
            // One capture per scan: LineInHole has opened another stitch, and `line` and `rope`
            // still refer to the closed one.
            return;
        }
        if (wasReleased && !IsWithin(place, end, releaseDistance())) line.lastConnectedHole = {};
    }
}

void SewingManager::CheckVisibleNeedle() {
    SewingLinePainter& line = *lines.back();
    SewingNeedle& needle = *sewingNeedleInstance;
    for (const auto& candidate : holes) {
        SewingHole& hole = *candidate;
        if (hole.IsTaken || !MayCapture(hole)) continue;
        if (line.lastConnectedHole != &hole) {
            if (!needle.isLockedInHole) needle.CheckForLockInHole(hole);
        } else if (!IsWithin(hole.position(), line.sewingSpine->LastPoint(), magnetDistance())) {
            // The thread has left the released hole, so the needle may lock in it from the next
            // scan on.
            line.lastConnectedHole = {};
        }
    }
}

void SewingManager::LineInHole(SewingHole& hole) {
    PlayCaptureFeedback(hole);
    stepManager->MakeStep();

    SewingLinePainter& closed = CloseStitch(hole);
    CreateLine(hole, false);
    // Needs both stitches, so it follows CreateLine: `closed` ends at this hole, and ActiveLine()
    // is now the one that starts here. The steps below read the holes' state and must come after
    // it.
    hole.Take(&closed, ActiveLine(), closed.startHole.get());

    SparkOnWrongStitch(hole);
    ShowHeighbourHoles(hole);
    if (useTutorial) tutorial->ShowNextHole();
    RecalcAllHolesProperlyConnect();
    ReportProgress();
    TryAutotighting();
    AdvanceHoleNumbers();
}

void SewingManager::PlayCaptureFeedback(const SewingHole& hole) {
    Haptic::Vibrate(HapticType::Medium);
    PlayPickHoleEffect(hole);
    PlaySound(SoundPlacement::ThreadingHole);
}

void SewingManager::PlayPickHoleEffect(const SewingHole& hole) {
    EffectsManager::instance->PlayPickHoleEffect(hole.Position() + effectOffset);
}

bool SewingManager::AllHolesIsProperlyConnect() const {
    return std::ranges::all_of(holes, [](const auto& hole) {
        // Holes without a partner, or not meant to be tightened, cannot hold the result back.
        return !IsPairHole(*hole) || hole->ConnectedToDestionation();
    });
}

void SewingManager::RecalcAllHolesProperlyConnect() {
    IsAllHolesIsProperlyConnect = AllHolesIsProperlyConnect();
}

void SewingManager::RecalcLevelCompletePercent() {
    int taken = 0, paired = 0, pairedTaken = 0, joined = 0;
    for (const auto& hole : holes) {
        taken += hole->IsTaken;
        if (!IsPairHole(*hole)) continue;
        ++paired;
        pairedTaken += hole->IsTaken;
        // Joined holes must also be taken, so this share never exceeds that of the taken pairs.
        // With 10 holes, 5 of them taken, and 8 paired, 4 taken and 2 joined, the three figures
        // are 50, 50 and 25.
        joined += hole->IsTaken && hole->ConnectedToDestionation();
    }
    HolesTakenPercent = Percent(taken, int(holes.size()));
    LevelCompletePercent = Percent(pairedTaken, paired);
    LevelProperlyCompletePercent = Percent(joined, paired);
}

}  // namespace Sewing
