/*
 * Turns the spine's points into the drawn line once per late frame. The points are copied, a
 * closed end is fixed to its hole, the curve may be smoothed, and then depth, origin and texture
 * are applied before the head is placed. The painter tells whether the stitch is closed, the spine
 * whether it is tight. Width is handled apart from this: scaled at `Init` and flattened by
 * `ResetWidth`.
 */
#include "sewing/thread/SewingThreadLineRenderer.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "sewing/level/SewingManager.h"
#include "sewing/line/Polyline.h"
#include "sewing/thread/PointLights.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void SewingThreadLineRenderer::OnCreate() {
    LinePainterRenderer::OnCreate();
    sewingSpine = lineSpine.As<SewingThreadSpine>();
    linePainter = node().Get<SewingLinePainter>();
    lineHead = node().FindInChildren<SpriteRenderer>();
    // Each new stitch's renderer puts the lights out, so they have to be enabled after it is
    // created.
    if (PointLights::instance) PointLights::instance->DisableLights();
}

void SewingThreadLineRenderer::OnLateFrame() {
    if (!SewingManager::instance->isFinished) UpdateLine2();
}

void SewingThreadLineRenderer::Init(bool isFront) {
    // Only a thread that starts without a hole has a loose tail for the head to sit on.
    if (!sewingSpine->withoutStartHole) HideHead();
    lineIsFront = isFront;
    UpdateWidth();
}

void SewingThreadLineRenderer::SetIsLocalSpace(bool value) {
    isLocalSpace = value;
    // In local space `DrawRope` must get the node's position as its origin, or the node's offset
    // would count twice.
    lineRenderer->useWorldSpace = !value;
}

void SewingThreadLineRenderer::SetMaterial(const Material& material) {
    lineRenderer->material = material;
}

void SewingThreadLineRenderer::SetHeadColor(Color color) {
    if (lineHead) lineHead->color = color;
}

void SewingThreadLineRenderer::HideHead() {
    if (lineHead) lineHead->node().SetActive(false);
}

Tween SewingThreadLineRenderer::Hide() {
    HideHead();
    const auto setAlpha = [this](float alpha) { lineRenderer->material.SetFloat("_Alpha", alpha); };
    // `disappearDelay` is the length of the fade, not a wait before it.
    return Tweens::Between(*this, 1.f, 0.f, disappearDelay, setAlpha).SetEase(disappearEase);
}

void SewingThreadLineRenderer::UpdateWidth() {
    Curve& curve = lineRenderer->widthCurve;
    for (size_t i = 0; i < curve.keys().size(); ++i) {
        // Multiplies the stored value in place, so a repeated call would compound: with a
        // `lineWidth` of 2, a key of 0.2 becomes 0.4, then 0.8.
        curve.SetValue(i, curve.keys()[i].value * GameConfig::instance->lineWidth);
    }
}

void SewingThreadLineRenderer::ResetWidth() {
    const float width = GameConfig::instance->lineWidth * 0.15f;
    if (overrideLineWidth) FlattenWidth(width, width);
}

void SewingThreadLineRenderer::FlattenWidth(float startWidth, float endWidth) {
    Curve& curve = lineRenderer->widthCurve;
    // A curve of three keys has two after this, so flattening it again changes nothing.
    if (curve.keys().size() < 3) return;
    curve.RemoveKey(1);
    // Removing the middle key has moved the last one to index 1.
    curve.ReplaceKey(1, {1, endWidth});
    lineRenderer->setStartWidth(startWidth);
    lineRenderer->setEndWidth(endWidth);
}

void SewingThreadLineRenderer::UpdateHead() {
    if (!lineHead) return;
    const bool hasTail = !sewingSpine->points.empty();
    // With no points left, the head is put on the end hole and then hidden.
    const Vec3 place = hasTail ? sewingSpine->points[0] : linePainter->endHole->position();
    lineHead->node().setPosition(AtDepth(place, -zOffset));
    if (!hasTail) HideHead();
}

void SewingThreadLineRenderer::UpdateLine2() {
    // The stitch goes behind only when it is not a front line and the level switches sides.
    const bool inFront = lineIsFront || !SewingManager::instance->swichLineIsFront;
    DrawRope(inFront ? -zOffset : zOffset, isLocalSpace ? Vec2(node().position()) : Vec2(0));
    UpdateHead();
}

void SewingThreadLineRenderer::DrawRope(float z, Vec2 origin) {
    const SewingThreadSpine& rope = *sewingSpine;
    std::vector<Vec3>& drawn = lineRenderer->points;
    // This is a copy, so the changes below leave the spine's own points as they are.
    drawn = rope.shownPoints();
    if (drawn.size() < 2) return;

    float length = rope.isTighten ? rope.actualLength : rope.CurrentLength;
    if (linePainter->isClosed) {
        // Swaps the last segment's length for the one that reaches the hole: a length of 5 with a
        // last segment of 1 becomes 5.2 when the hole is 1.2 away.
        length -= LastSegmentLength(drawn);
        drawn.back() = linePainter->endHole->position();
        length += LastSegmentLength(drawn);
    }
    const GameConfig& config = *GameConfig::instance;
    if (config.useSmoothLine && !rope.isTighten) {
        // Smoothing comes after the end is fixed, so the curve is built up to the hole. The length
        // for the texture is still that of the unsmoothed line.
        drawn = LinePainterSmoothener::CatmullRom(drawn, config.smoothValue);
    }
    for (Vec3& point : drawn) point = AtDepth(Vec2(point) - origin, z);
    UpdateLineMaterial(length);
}

void SewingThreadLineRenderer::UpdateLineMaterial(float length) {
    Material& material = lineRenderer->material;
    // A tiling of 2 on a length of 5 gives 10 repeats.
    material.setMainTextureScale({textureTiling * length, 1});
    // The pattern moves with the far end, so that the thread is seen to run out of its hole.
    if (!linePainter->isClosed) material.setMainTextureOffset({-textureTiling * length, 1});
}

}  // namespace Sewing
