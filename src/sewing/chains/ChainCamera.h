#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Sewing {

/// The zoom of the chain modes, for the orthographic camera on the same node.
class ChainCamera : public Component {
public:
    float startOrthoSize = 15;
    bool canBeZoom = true;  ///< Without it, only a forced zoom-out moves the camera.
    float zoom = 3;         ///< Taken off the camera's size, times `zoomMult`.
    float zoomDelay = 0.3f;
    float moveDelayPerMeter = 1;  ///< The duration of a move, however far.
    float zoomMult = 1;

    bool IsZoomed = false;
    bool IsZooming = false;
    Vec3 Offset{0};    ///< How far `MoveTo` has taken the camera since `ResetOffset`.
    Action onZoomOut;  ///< Runs when a zoom-out ends.
    Ref<Camera> camera;

    float Zoom() const { return zoom * zoomMult; }
    bool AlwaysZoomed() const;

    void ZoomIn(Vec2 position);
    void ZoomOut(bool speedUp, bool force);
    virtual void MoveTo(Vec2 position);
    void ResetOffset() { Offset = Vec3(0); }

protected:
    void OnCreate() override;

private:
    /// 0 when zoomed out, 1 when zoomed in.
    float zoomShare() const;
    Tween ZoomTo(Vec2 position, float size, float seconds);

    Tween zoomTween_;
    Tween moveTween_;
};

}  // namespace Sewing
