/*
 * Adapts the stitch's drawing and tightening to thread that bends round nails. The pull on a joint
 * follows the rope's own end segment instead of the straight way to the other hole, and each step
 * is passed on to the stitch before, slack or not.
 */
#include "sewing/nails/SewingNailsManager.h"

#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"
#include "sewing/line/LineConfig.h"
#include "sewing/line/Polyline.h"
#include "sewing/thread/SewingThreadSpine.h"

namespace Tackline {

void SewingNailsLineRenderer::UpdateLine() {
    UpdateLine(sewingSpine->points);
    for (Vec3& point : lineRenderer->points) point.z = -1;
}

}  // namespace Tackline

namespace Sewing {

void SewingNailsLinePainter::TightDestinationPoints(float tightValue) {
    if (tightValue > 0) SewingManager::instance->LineTighting();
    RecalcJoints(tightValue);
    if (SewingLinePainter* before = previous()) before->TightDestinationPoints(tightValue);
}

void SewingNailsLinePainter::RecalcJoints(float tightValue) {
    const auto& rope = sewingSpine->points;
    // The rope's second and second-last points give the directions, so two points are the least
    // that will do.
    if (!hasBothJoints() || rope.size() < 2) return;
    const Vec3 start = CalcStartDestPoint();
    const Vec3 end = CalcEndDestPoint();
    const float distance = glm::distance(start, end);
    if (distance <= LineConfig::instance->tightMinDist) return;
    // With a multiplier of 1, a `tightValue` of 0.3 and holes 2 apart, each target lies 0.3 from
    // its hole along the thread.
    const float step = std::min(nailTightMult * tightValue, distance);
    startJoint->joint->target = Toward(start, rope[1], step);
    endJoint->joint->target = Toward(end, rope[rope.size() - 2], step);
}

}  // namespace Sewing
