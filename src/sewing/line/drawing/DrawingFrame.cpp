/*
 * Turns a press on one rectangle into drawing on another. The pointer's place becomes a 0..1 share
 * of the finger's frame, and that share becomes a screen point between two corners of the
 * painter's frame, which is what the line is given. A press on the frame starts the line, each
 * frame while the press lasts extends it, and a lift or drag end finishes it. The spawner replaces
 * its active line, so it is looked up at every step instead of being kept.
 */
#include "sewing/line/drawing/DrawingFrame.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sewing/line/Polyline.h"
#include "sewing/line/drawing/LinePainterSpawner.h"

namespace Line::UI {
namespace {

LinePainter* ActiveLine() {
    return LinePainterSpawner::instance ? LinePainterSpawner::instance->activeLine.get() : nullptr;
}

}  // namespace

void DrawingFrame::OnCreate() {
    instance = this;
    // Grows and fades at once: with the default scale, a share of 0.5 gives scale 1.05 and alpha
    // 0.5.
    const auto pulse = [this](float share) {
        pulseFrame->node().setLocalScale(LerpUnclamped(1.f, pulseScale, share));
        pulseFrame->color.a = 1 - share;
    };
    // The defaults give a pulse of 0.5 and a pause of 1, so a cycle lasts 1.5. A pulse longer than
    // the interval gets no pause instead of a negative one.
    Sequence(*this)
        .Append(Tweens::Between(*this, 0.f, 1.f, pulseDelay, pulse).SetEase(pulseEase))
        .AppendInterval(std::max(pulseInterval - pulseDelay, 0.f))
        .SetLoops(loopForever);
}

void DrawingFrame::OnFrame() {
    if (isDragBeginned && ActiveLine()) ActiveLine()->Draw(Flat(GetScreenPoint()), false);
}

void DrawingFrame::BeginDraw() {
    LinePainter* line = ActiveLine();
    if (!line || !PointOnFrame()) return;
    isDragBeginned = true;
    line->SetManualDraw();
    line->BeginDraw(Flat(GetScreenPoint()), false);
}

void DrawingFrame::StopDraw() {
    // A lift is also a drag's end, and the second call must not finish the line that is waiting.
    LinePainter* line = ActiveLine();
    if (!std::exchange(isDragBeginned, false) || !line) return;
    line->StopDraw();
    line->FinishDraw();
}

Vec2 DrawingFrame::GetTouchPoint() const {
    return Input::pointerPosition();
}

Vec2 DrawingFrame::pointerShare() const {
    const Rect frame = fingerFrame->rect();
    return (fingerFrame->ScreenToLocal(GetTouchPoint()) - frame.min()) / frame.size();
}

bool DrawingFrame::PointOnFrame() const {
    const Vec2 share = pointerShare();
    // Clamping leaves a share unchanged only inside the frame, edges included.
    return share == glm::clamp(share, 0.f, 1.f);
}

Vec2 DrawingFrame::GetScreenPoint() const {
    return ConvertToPaintingPos(glm::clamp(pointerShare(), 0.f, 1.f));
}

Vec2 DrawingFrame::ConvertToPaintingPos(Vec2 share) const {
    const Canvas& canvas = *Canvas::Above(painterFrame->node());
    const auto corners = painterFrame->worldCorners();
    // Each axis is mixed by its own share, so (0.5, 0.5) lands midway between the two opposite
    // corners.
    return glm::mix(canvas.WorldToScreen(corners[0]), canvas.WorldToScreen(corners[2]), share);
}

}  // namespace Line::UI
