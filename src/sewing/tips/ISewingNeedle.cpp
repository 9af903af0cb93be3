/*
 * Moves the dragged end of the thread. MoveHandle lets the thread's end trail the handle, then
 * FollowRope redraws the open stitch, reads back where the rope ended and has the subclass place
 * its node. Without an open stitch the points may change, but FollowRope leaves the node where it
 * is.
 */
#include "sewing/tips/ISewingNeedle.h"

#include "game/GameConfig.h"
#include "sewing/level/SewingManager.h"
#include "sewing/line/Polyline.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadSpine.h"

namespace Sewing {

float ISewingNeedle::Speed() const {
    return SewingManager::instance->LineSpeed();
}

SewingLinePainter* ISewingNeedle::openStitch() {
    return SewingManager::instance->ActiveLine();
}

void ISewingNeedle::MeasureControlPoints(const Node& threadEnd, const Node& handle) {
    points = {threadEnd.position(), handle.position()};
    length_ = glm::distance(points[0], points[1]);
}

void ISewingNeedle::SetPoints(const ControlPoints& newPoints) {
    points = newPoints;
    RestartDrag();
}

void ISewingNeedle::RestartDrag() {
    // Both are taken together, so the next drag starts from a difference of zero and the handle
    // does not jump.
    startPos_ = points[1];
    startDrag_ = dragPointer();
}

void ISewingNeedle::MoveHandle(Vec2 handle) {
    // With length_ 1, an end at (0, 0) and a handle taken to (3, 0), the end comes to (2, 0).
    points = {Toward(handle, points[0], length_), handle};
    FollowRope();
}

void ISewingNeedle::CorrectBack() {
    const Vec2 end = openStitch()->sewingSpine->LastPoint();
    // An undo puts both points in one place; the tip then keeps the way it faces.
    const Vec2 ahead = points[0] == points[1] ? end + Vec2(node().up()) : points[1];
    points = {end, Toward(end, ahead, length_)};
}

void ISewingNeedle::RedrawStitch() {
    SewingLinePainter& stitch = *openStitch();
    stitch.Draw();
    stitch.sewingSpine->RecalcPoints();
}

void ISewingNeedle::FollowRope() {
    if (!openStitch()) return;
    RedrawStitch();
    CorrectBack();
    UpdatePosition();
}

void ISewingNeedle::PullByHand() {
    const GameConfig& config = *GameConfig::instance;
    if (config.buttonTighting || config.autoTighting) return;
    if (SewingLinePainter* stitch = openStitch()) stitch->TryPullTight(false);
}

void ISewingNeedle::TryPullTight() {
    if (SewingLinePainter* stitch = openStitch()) stitch->TryPullTight(true);
    FollowRope();
}

}  // namespace Sewing
