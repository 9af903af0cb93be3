#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Line::UI {

/// A touch pad: what the finger draws on one frame, the spawner's line draws on another.
class DrawingFrame : public Component, public PressHandler, public DragHandler {
public:
    static inline Ref<DrawingFrame> instance;

    Ref<RectTransform> fingerFrame;
    Ref<RectTransform> painterFrame;
    Ref<Image> pulseFrame;
    float pulseDelay = 0.5f;  ///< How long a pulse lasts.
    Ease pulseEase = Ease::OutQuad;
    float pulseInterval = 1.5f;
    float pulseScale = 1.1f;
    bool isDragBeginned = false;

    void BeginDraw();
    void StopDraw();

    bool PointOnFrame() const;
    /// The pointer, kept within the finger's frame, carried over to the painter's.
    Vec2 GetScreenPoint() const;
    /// From 0..1 across the painter's frame to the screen.
    Vec2 ConvertToPaintingPos(Vec2 share) const;
    Vec2 GetTouchPoint() const;

    void OnPointerDown(const PointerEvent&) override { BeginDraw(); }
    void OnPointerUp(const PointerEvent&) override { StopDraw(); }
    void OnDragEnd(const PointerEvent&) override { StopDraw(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// 0..1 across the finger's frame while the pointer is on it.
    Vec2 pointerShare() const;
};

}  // namespace Line::UI
