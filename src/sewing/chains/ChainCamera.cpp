/*
 * Tweens an orthographic camera between a wide view centred on the origin and a close one on a
 * given point. ZoomIn and ZoomOut share ZoomTo, which drives position and size together, while
 * MoveTo changes the position alone and records the way in `Offset`. `IsZoomed` is set when a
 * zoom-in ends but cleared when a zoom-out begins.
 */
#include "sewing/chains/ChainCamera.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"

namespace Sewing {

void ChainCamera::OnCreate() {
    camera = node().Get<Camera>();
}

bool ChainCamera::AlwaysZoomed() const {
    return GameConfig::instance->chainsCamAlwaysZoomed;
}

// With a start size of 15 and a zoom of 3, a size of 13.5 gives 0.5. A zoom that begins there
// takes half of `zoomDelay`.
float ChainCamera::zoomShare() const {
    return Clamp01((startOrthoSize - camera->orthographicSize) / Zoom());
}

Tween ChainCamera::ZoomTo(Vec2 position, float size, float seconds) {
    zoomTween_.Kill();
    moveTween_.Kill();
    IsZooming = true;
    moveTween_ = Tweens::Move(node(), Vec3(position, node().position().z), seconds);
    zoomTween_ = Tweens::Field(*camera, &Camera::orthographicSize, size, seconds);
    return zoomTween_;
}

void ChainCamera::ZoomIn(Vec2 position) {
    if (!canBeZoom) return;
    ZoomTo(position, startOrthoSize - Zoom(), (1 - zoomShare()) * zoomDelay)
        .OnComplete(*this, [this] {
            IsZoomed = true;
            IsZooming = false;
        });
}

void ChainCamera::ZoomOut(bool speedUp, bool force) {
    if (!force && (!canBeZoom || AlwaysZoomed())) return;
    IsZoomed = false;
    ZoomTo({0, 0}, startOrthoSize, zoomShare() * zoomDelay / (speedUp ? 2.f : 1.f))
        .OnComplete(*this, [this] {
            IsZooming = false;
            // A copy, since the callback may clear itself.
            if (const Action callback = onZoomOut) callback();
        });
}

void ChainCamera::MoveTo(Vec2 position) {
    if (!canBeZoom) return;
    moveTween_.Kill();
    const Vec3 from = node().position();
    // `offset` holds the total before this move, so moves add up, and one cut short counts as far
    // as it got. From x = 2 to 5, with 1 before, the total becomes 4.
    const auto place = [this, from, offset = Offset](Vec3 now) {
        node().setPosition(now);
        Offset = offset + now - from;
    };
    moveTween_ = Tweens::Between(*this, from, Vec3(position, from.z), moveDelayPerMeter, place);
}

}  // namespace Sewing
