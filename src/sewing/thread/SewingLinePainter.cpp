/*
 * Runs a stitch from its first point to its closing, and passes the effects of pulling back along
 * the thread. Each stitch finds the one before through its start hole, so shortening and
 * tightening travel backwards until there is no earlier stitch or a slack closed one stops them.
 * `BeginDraw` subscribes to the spine's length changes, which drive this, and needs the start hole
 * to be set. Closing records the end hole; the joints are added separately and aimed anew at each
 * tightening step.
 */
#include "sewing/thread/SewingLinePainter.h"

#include "engine/input/Input.h"
#include "engine/physics/Joint.h"
#include "game/GameConfig.h"
#include "sewing/level/SewingManager.h"
#include "sewing/line/LineConfig.h"
#include "sewing/line/Polyline.h"
#include "sewing/thread/SewingThreadLineRenderer.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/tips/ISewingNeedle.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void SewingLinePainter::OnCreate() {
    LinePainter::OnCreate();
    sewingSpine = lineSpine.As<SewingThreadSpine>();
    sewingLineRenderer = linePainterRenderer.As<SewingThreadLineRenderer>();
}

void SewingLinePainter::OnFrame() {
    if (!sewingSpine->manualRecalc) {
        if (IsDrawing) Draw();
        if (Input::DevKeyHeld(Key::T)) Pull(LineConfig::instance->tightManualValue);
    }
    if (Input::DevKeyHeld(Key::D)) node().SetActive(false);
}

SewingLinePainter* SewingLinePainter::previous() const {
    return startHole ? startHole->startLine.get() : nullptr;
}

Vec3 SewingLinePainter::CalcStartDestPoint() const {
    return startHole->position();
}

Vec3 SewingLinePainter::CalcEndDestPoint() const {
    return endHole->position();
}

void SewingLinePainter::Init(Ref<Camera> viewCamera, bool lineIsFront) {
    Init(viewCamera);
    sewingLineRenderer->Init(lineIsFront);
}

void SewingLinePainter::BeginDraw(std::optional<Vec3> worldPosition) {
    IsDrawing = true;
    // Drawn before the subscriptions, so this first placing of the tip does not reach the two
    // handlers below.
    Draw(worldPosition, true);
    sewingSpine->onIncreased.Subscribe(*this, &SewingLinePainter::SpineIncreased);
    sewingSpine->onDecreased.Subscribe(*this, &SewingLinePainter::SpineDecreased);
    sewingSpine->Init(*startHole);
    if (onBeginDraw) onBeginDraw(*this);
}

void SewingLinePainter::FinishDraw(SewingHole& hole) {
    // The end hole is set before `isClosed`, because the renderer reads it as soon as the stitch
    // counts as closed.
    endHole = hole;
    sewingSpine->SetEndPoint(&hole);
    sewingSpine->UpdatePointsMaxLength();
    isClosed = true;
    FinishDraw();
}

void SewingLinePainter::UndoFinishDraw() {
    sewingSpine->SetEndPoint(nullptr);
    isClosed = false;
    CanDraw = true;
    startJoint.reset();
    endJoint.reset();
    sewingSpine->UndoDispose();
}

Vec3 SewingLinePainter::GetTouchPoint(std::optional<Vec3> screenPosition) const {
    // Under manual recalculation the tip follows the needle's thread point, and the given screen
    // position is ignored.
    if (!sewingSpine->manualRecalc) return LinePainter::GetTouchPoint(screenPosition);
    return Flat(SewingManager::instance->sewingNeedle().GetThreadPoint());
}

void SewingLinePainter::SpineIncreased(SewingThreadSpine&, float incValue) {
    SewingLinePainter* before = previous();
    if (incValue <= 0 || !before) return;
    const LineConfig& config = *LineConfig::instance;
    // With a `decMult` of 0.5, 0.2 of new thread here shortens the stitch before by 0.1.
    before->sewingSpine->DecLength(config.decMult * incValue);
    if (config.tightThread) {
        TightDestinationPoints(config.tightMult * incValue * GameConfig::instance->tightMult);
    }
}

void SewingLinePainter::SpineDecreased(SewingThreadSpine&, float, float decRemainder) {
    SewingLinePainter* before = previous();
    if (decRemainder > 0 && before) before->sewingSpine->DecLength(decRemainder);
}

bool SewingLinePainter::isClosedAndSlack() const {
    return isClosed && !sewingSpine->isTighten;
}

void SewingLinePainter::TightDestinationPoints(float tightValue) {
    // Ends the recursion too, so stitches before a slack closed one are not tightened. An open
    // stitch always passes.
    if (isClosedAndSlack()) return;
    if (tightValue > 0) SewingManager::instance->LineTighting();
    RecalcJoints(tightValue);
    if (SewingLinePainter* before = previous()) before->TightDestinationPoints(tightValue);
}

void SewingLinePainter::RecalcJoints(float tightValue) {
    DrawJointsTogether(tightValue, LineConfig::instance->tightMinDist);
}

bool SewingLinePainter::hasBothJoints() const {
    // The level's end removes the joints and leaves their records.
    return startJoint && endJoint && startJoint->joint && endJoint->joint;
}

void SewingLinePainter::DrawJointsTogether(float tightValue, float minDistance) {
    if (!hasBothJoints()) return;
    const Vec3 start = CalcStartDestPoint();
    const Vec3 end = CalcEndDestPoint();
    const float distance = glm::distance(start, end);
    if (distance <= minDistance) return;
    // Half the step goes to each end: a `tightValue` of 0.3 with holes 2 apart moves each target
    // 0.15 from its hole. The cap keeps a target from going past the opposite hole. Targets start
    // from where the holes are now, so steps do not add up in the targets themselves.
    const float step = std::min(tightValue * 0.5f, distance);
    startJoint->joint->target = Toward(start, end, step);
    endJoint->joint->target = Toward(end, start, step);
}

void SewingLinePainter::TryPullTight(bool forced) {
    if (!isClosed && (forced || sewingSpine->GetIsPulling())) ForcedTryPullTight(forced);
}

void SewingLinePainter::ForcedTryPullTight(bool forced) {
    // A `pullingForce` of 1 against a `pullingMaxForce` of 2 pulls with half the manual value; a
    // forced pull uses all of it.
    const float force = forced ? 1 : sewingSpine->pullingForce / pullingMaxForce;
    Pull(force * LineConfig::instance->tightManualValue);
}

void SewingLinePainter::Pull(float amount) {
    TightDestinationPoints(amount);
    // The whole amount is given as the remainder, so all of it is taken from the stitch before and
    // none from this one.
    SpineDecreased(*sewingSpine, amount, amount);
}

// Each record keeps the hole known at this moment, so the end hole must be set before an end joint
// is added.
void SewingLinePainter::AddJoints(TargetJoint* atStart, TargetJoint* atEnd) {
    if (atStart) startJoint = JointInfo{atStart, startHole};
    if (atEnd) endJoint = JointInfo{atEnd, endHole};
}

void SewingLinePainter::DisableStartJoint() {
    // The record stays, so `IsJointsConnected` still holds after the joint is disabled.
    if (startJoint) startJoint->joint->setEnabled(false);
}

void SewingLinePainter::DisableEndJoint() {
    if (endJoint) endJoint->joint->setEnabled(false);
}

}  // namespace Sewing
