/*
 * Adapts the stitch's painter, spine and line renderer to a chain in which each thread runs
 * straight from star to star. When a spine grows, its painter shortens the stitch before it and
 * may tighten the joints back along the chain. The spine takes its length and its closed end from
 * its own two ends, and the renderer handles the thread's fading, tint and width.
 */
#include "sewing/chains/StarChainThread.h"

#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "sewing/line/LineConfig.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void StarChainLinePainter::OnFrame() {
    if (!sewingSpine->manualRecalc && IsDrawing) Draw();
    if (Input::DevKeyHeld(Key::T) && !isClosed) ManualTight();
}

void StarChainLinePainter::SpineIncreased(SewingThreadSpine&, float incValue) {
    SewingLinePainter* before = previous();
    // Only growth is passed back, and the first stitch has none before it to shorten. With a
    // decMult of 0.5, a growth of 0.2 takes 0.1 from the previous stitch.
    if (incValue <= 0 || !before) return;
    before->sewingSpine->DecLength(decMult * incValue);
    if (LineConfig::instance->tightThread) TightDestinationPoints(tightMult * incValue);
}

void StarChainLinePainter::TightDestinationPoints(float tightValue) {
    // Walks back through the chain until it meets a closed, slack stitch or the first one;
    // stitches before a slack one are left alone.
    if (isClosedAndSlack()) return;
    RecalcJoints(tightValue);
    if (SewingLinePainter* before = previous()) before->TightDestinationPoints(tightValue);
}

Vec3 StarChainLinePainter::CalcStartDestPoint() const {
    return startHole->Position();
}

Vec3 StarChainLinePainter::CalcEndDestPoint() const {
    return endHole->Position();
}

void StarChainThreadSpine::OnFrame() {
    SewingThreadSpine::OnFrame();
    if (!manualRecalc && !drawDebug) DrawDebugLine();
}

Vec3 StarChainThreadSpine::LastPoint() const {
    // A closed stitch reads its end from the hole each time, so it follows a hole that moves.
    return linePainter->isClosed ? endHole->Position() : SewingThreadSpine::LastPoint();
}

Vec3 StarChainThreadSpine::FarTarget() const {
    return linePainter->isClosed ? endPoint() : GetPosition();
}

void StarChainThreadSpine::UpdatePointsMaxLength() {
    // The straight distance between the two ends, whatever bends lie between them. Without points
    // the old value stays.
    if (!points.empty()) pointsMaxLength = glm::distance(points.front(), points.back());
}

void StarChainThreadSpine::SewingCorrect(std::optional<Vec3> newPos, std::optional<Vec3> startPos,
                                         bool) {
    if (points.size() < 2) return;
    // The far end is followed first. The start is then corrected only if the last stitch is
    // closed, this one is pinned and a start position was given.
    FollowFarEnd(newPos);
    if (lastClosed && isPinned() && startPos) SewingCorrectBack(*startPos);
}

float StarChainThreadSpine::ShareOfPrevious(float asked, float, float offLastSegment) const {
    // What the last segment gave up is subtracted and the rest is passed on: 0.5 asked with 0.2
    // taken there leaves 0.3. The second argument plays no part.
    return asked - offLastSegment;
}

void StarChainThreadLineRenderer::Init(bool isFront) {
    lineIsFront = isFront;
    HideHead();
}

Tween StarChainThreadLineRenderer::Hide() {
    HideHead();
    const auto dim = [this](float factor) {
        Material& material = lineRenderer->material;
        material.setColor(material.color() * Color::white.WithAlpha(factor));
    };
    return Tweens::Between(*this, 1.f, 0.f, disappearDelay, dim).SetEase(disappearEase);
}

void StarChainThreadLineRenderer::HideLine() {
    // Read once, so the fade runs from the thread's present alpha to zero and keeps its hue.
    const Color color = lineRenderer->material.color();
    const auto paint = [this](Color now) { lineRenderer->material.setColor(now); };
    Tweens::Between(*this, color, color.WithAlpha(0), disappearDelay, paint).SetEase(disappearEase);
}

void StarChainThreadLineRenderer::SetColor(Color startColor) {
    lineRenderer->material.setColor(startColor * 2.f);
}

void StarChainThreadLineRenderer::SetSizeMult(float mult) {
    // Read before the start width is written, so both ends are scaled from their old values.
    const float end = lineRenderer->endWidth();
    lineRenderer->setStartWidth(lineRenderer->startWidth() * mult);
    lineRenderer->setEndWidth(end * mult);
}

}  // namespace Sewing
