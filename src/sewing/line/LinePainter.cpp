/*
 * Moves the tip of a line and takes it through its life: `BeginDraw`, `Draw`, `StopDraw`,
 * `FinishDraw`. With `isDirectlyDraw` set, `OnFrame` drives these from the pointer; otherwise the
 * owner calls them. `FinishDraw` clears `CanDraw`, so a finished line does not start again by
 * itself.
 */
#include "sewing/line/LinePainter.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "sewing/line/LinePainterRenderer.h"
#include "sewing/line/LinePainterSpine.h"
#include "sewing/line/Polyline.h"

namespace Line {

void LinePainter::OnCreate() {
    lineSpine = node().Get<LinePainterSpine>();
    linePainterRenderer = node().Find<LinePainterRenderer>();
}

void LinePainter::OnFrame() {
    if (!CanDraw || !isDirectlyDraw) return;
    if (!IsDrawing && DrawIsBeginned()) {
        BeginDraw(std::nullopt, false);
    } else if (DrawIsFinished()) {
        StopDraw();
        FinishDraw();
    } else if (IsDrawing) {
        Draw();
    }
}

bool LinePainter::DrawIsBeginned() const {
    return Input::pointerHeld();
}

bool LinePainter::DrawIsFinished() const {
    return IsDrawing && !Input::pointerHeld();
}

void LinePainter::BeginDraw(std::optional<Vec3> position, bool isWorldPosition) {
    IsDrawing = true;
    // The tip must be in place before the spine's `Init`, which lays the first points where it
    // finds it.
    Draw(position, isWorldPosition);
    lineSpine->Init();
    if (onBeginDraw) onBeginDraw(*this);
}

void LinePainter::Draw(std::optional<Vec3> position, bool isWorldPosition) {
    node().setPosition(position && isWorldPosition ? *position : GetTouchPoint(position));
}

void LinePainter::FinishDraw() {
    CanDraw = false;
    lineSpine->Dispose();
    if (linePainterRenderer) linePainterRenderer->Dispose();
    if (onEndDraw) onEndDraw(*this);
}

void LinePainter::Dispose() {
    // Told before the node is destroyed, so the callback can still use the line.
    if (onDisposed) onDisposed(*this);
    Destroy(node());
}

Vec3 LinePainter::GetTouchPoint(std::optional<Vec3> screenPosition) const {
    const Ray ray =
        camera->ScreenToRay(screenPosition ? Vec2(*screenPosition) : Input::pointerPosition());
    if (std::abs(ray.direction.z) < 1e-6f) return Vec3(0);
    // Solves origin.z + distance * direction.z = 0. From z = -10 with a direction of 0.5 the
    // distance is 20; a negative one means the plane lies behind the camera.
    const float distance = -ray.origin.z / ray.direction.z;
    return distance < 0 ? Vec3(0) : Flat(ray.At(distance));
}

}  // namespace Line
