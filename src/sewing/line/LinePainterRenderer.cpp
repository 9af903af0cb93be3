/*
 * Copies points into the node's line renderer in place of the old ones: the spine's shown points
 * on each frame, or those that a caller passes in.
 */
#include "sewing/line/LinePainterRenderer.h"

#include "engine/render/LineRenderer.h"
#include "sewing/line/LinePainterSpine.h"

namespace Line {

void LinePainterRenderer::OnCreate() {
    lineSpine = node().Get<LinePainterSpine>();
    lineRenderer = node().Get<LineRenderer>();
}

void LinePainterRenderer::UpdateLine(std::span<const Vec3> points) {
    lineRenderer->points.assign(points.begin(), points.end());
}

void LinePainterRenderer::UpdateLine() {
    UpdateLine(lineSpine->shownPoints());
}

}  // namespace Line
