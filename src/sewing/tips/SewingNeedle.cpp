/*
 * Drives a needle by the pointer, freely or through a hole. Each frame FollowPointer either places
 * it or leaves it to follow the rope. Once CheckForLockInHole has caught the point, DragInHole
 * takes over and measures the drag as the point's movement from the hole, where a free drag moves
 * the handle. The lock ends when the needle is drawn back, when SetPoints moves it, or when the
 * eye has passed, which hands the hole to SewingManager.
 */
#include "sewing/tips/SewingNeedle.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/GameConfig.h"
#include "sewing/development/DebugUtils.h"
#include "sewing/level/SewingManager.h"
#include "sewing/line/Polyline.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void SewingNeedle::OnCreate() {
    instance = this;
    node().setLocalScale({1, GameConfig::instance->needleSize, 1});
}

void SewingNeedle::OnFirstFrame() {
    MeasureControlPoints(*controlPoints[1], *controlPoints[0]);
    const Vec2 toHandle = points[1] - Vec2(node().position());
    // Negative when the handle lies ahead of the node: with the handle 2 units up the needle, the
    // node is placed 2 units behind it.
    offset_ = glm::length(toHandle) * (glm::dot(toHandle, Vec2(node().up())) > 0 ? -1.f : 1.f);
    holeNeedleDist_ = glm::distance(sidePoints[0]->position(), sidePoints[1]->position());
    UpdateModel(-0.2f);
}

void SewingNeedle::OnFrame() {
    if (!canDrag || !FollowPointer()) FollowRope();
}

bool SewingNeedle::FollowPointer() {
    if (!isDragBeggined) {
        if (Input::pointerPressed() && !EventSystem::IsPointerOverUi()) {
            isDragBeggined = true;
            RestartDrag();
            if (isLockedInHole) {
                // RestartDrag has just taken the handle as the start, but a locked drag is
                // measured from the point.
                startPos_ = lockedDestination;
                startPos2_ = lockedDestination2;
            }
        }
        return false;
    }
    if (!Input::pointerHeld()) {
        isDragBeggined = false;
        return false;
    }
    if (isLockedInHole) {
        DragInHole();
    } else {
        MoveHandle(startPos_ + (dragPointer() - startDrag_) * dragMult);
        PullByHand();
    }
    return true;
}

Vec2 SewingNeedle::dragPointer() const {
    return SewingManager::instance->camera->ScreenToWorld(Input::pointerPosition());
}

void SewingNeedle::UpdatePosition() {
    const Vec2 direction = Normalized(points[1] - points[0]);
    Place(points[1] + direction * offset_, direction);
}

void SewingNeedle::Place(Vec2 position, Vec2 direction) {
    node().setPosition(Flat(position));
    // Without a direction, as when both points coincide, the old rotation stays.
    if (direction != Vec2(0)) node().setRotation(FromAngleZ(SignedAngle({0, 1}, direction)));
}

void SewingNeedle::SetPoints(const ControlPoints& newPoints) {
    ISewingNeedle::SetPoints(newPoints);
    UnlockFromHole(false);
}

bool SewingNeedle::CheckForLockInHole(SewingHole& hole) {
    if (!hole.Visible()) return false;
    const float distance = glm::distance(pointPosition(), Vec2(hole.position()));
    if (distance >= GameConfig::instance->holeMagnetDistance) {
        // Leaving the reach of the hole last locked allows a new lock; otherwise a needle just
        // drawn out would be caught again at once.
        if (lockedHole == &hole) needBeUnlock = false;
        return false;
    }
    if (needBeUnlock) return false;
    BeginLockInHole(hole);
    return true;
}

void SewingNeedle::BeginLockInHole(SewingHole& hole) {
    isLockedInHole = true;
    isDragBeggined = true;
    lockedHole = hole;
    lockedPos = hole.position();
    // Shifts the handle by what the point lacks to the hole. lockedDir is read from the needle's
    // new pose, so it has to come after this.
    MoveHandle(lockedPos + points[1] - pointPosition());
    lockedDir = Normalized(pointPosition() - Vec2(node().position()));
    startDrag_ = dragPointer();
    lockedDestination = lockedDestination2 = startPos_ = startPos2_ = lockedPos;
}

void SewingNeedle::DragInHole() {
    const GameConfig& config = *GameConfig::instance;
    const Vec2 drag = (dragPointer() - startDrag_) * dragMult;
    lockedDestination2 = startPos2_ + drag;

    // The point goes in as far as the finger pushes, and may tilt the more the deeper it is.
    const Vec2 wanted = startPos_ + drag - lockedPos;
    const float push = glm::dot(wanted, lockedDir);
    // Drops the backward part of the drag but keeps the sideways part, so reach does not point
    // back out of the hole.
    const Vec2 reach = wanted - lockedDir * std::min(push, 0.f);
    const float depth = config.needleSmoothRotate ? glm::length(reach) : std::max(push, 0.f);
    // With 15 degrees and an angle distance of 1, a depth of 0.5 allows 7.5 degrees either way.
    const float maxTilt = holeMaxAngle * Clamp01(depth / holeAngleDist);
    const Vec2 direction =
        Rotated(lockedDir, std::clamp(SignedAngle(lockedDir, reach), -maxTilt, maxTilt));
    lockedDestination = lockedPos + direction * depth;

    // The local position leaves out the node's own scale, which OnCreate sets to needleSize along
    // y.
    const float pointDistance =
        glm::length(Vec2(sidePoints[0]->localPosition())) * config.needleSize;
    Place(lockedDestination - direction * pointDistance, direction);
    points = {controlPoints[1]->position(), controlPoints[0]->position()};
    UpdateModel(std::min(depth / holeNeedleDist_, 1.f));
    RedrawStitch();

    // With smooth rotation any stray to the side counts as depth, so that never comes back to 0.
    if (depth < -push) {
        // Without smooth rotation any backward pull gets here. With it, a stray of 0.3 to the side
        // needs a backward pull of more than 0.3.
        needBeUnlock = true;
        UnlockFromHole(false);
    } else {
        CheckForUnlockHole();
    }
}

void SewingNeedle::CheckForUnlockHole() {
    if (glm::dot(Vec2(sidePoints[1]->position()) - lockedPos, lockedDir) >= 0) UnlockFromHole(true);
}

void SewingNeedle::UnlockFromHole(bool takeHole) {
    isLockedInHole = false;
    RestartDrag();
    UpdateModel(takeHole ? 1.2f : -0.2f);
    // Comes last, when the lock is already cleared and the drag restarted.
    if (takeHole) SewingManager::instance->LineInHole(*lockedHole);
}

void SewingNeedle::UpdateModel(float value) {
    const float passed = holeNeedleMult * value;
    const bool nextIsFront = SewingManager::instance->lineIsFront;
    Material& nextSide = (nextIsFront ? modelFront : modelBack)->material;
    Material& thisSide = (nextIsFront ? modelBack : modelFront)->material;
    nextSide.SetFloat("_IsInverted", 0);
    // The two cutouts add up to 1 and one is inverted: with passed at 0.25 the next side gets 0.75
    // and this side 0.25.
    nextSide.SetFloat("_Cutout", 1 - passed);
    thisSide.SetFloat("_IsInverted", 1);
    thisSide.SetFloat("_Cutout", passed);
}

void SewingNeedle::HideModel() {
    modelFront->node().SetActive(false);
    modelBack->node().SetActive(false);
}

void SewingNeedle::OnLateFrame() {
    const auto mark = [](Vec2 point, Color color) {
        DebugUtils::DrawCircleYAxis(Flat(point), 0.1f, color);
    };
    const auto join = [](Vec2 from, Vec2 to, Color color) {
        DebugUtils::DrawLine(Flat(from), Flat(to), color);
    };
    mark(points[0], Color::green);
    mark(points[1], Color::green);
    join(points[0], points[1], Color::green);
    if (!isLockedInHole) return;

    // A point drawn back behind the hole is shown at depth 0.
    const float depth = std::max(glm::dot(lockedDestination - lockedPos, lockedDir), 0.f);
    mark(lockedPos, Color::red);
    join(lockedPos - lockedDir * 5.f, lockedPos + lockedDir * 5.f, Color::red);
    mark(dragPointer(), Color::blue);
    mark(lockedPos + lockedDir * depth, Color::blue);
    join(lockedPos, lockedPos + lockedDir * depth, Color::blue);
    mark(lockedDestination, Color::green);
    mark(lockedDestination2, Color::green);
}

}  // namespace Sewing
