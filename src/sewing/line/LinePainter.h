#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Line {

class LinePainterRenderer;
class LinePainterSpine;

/// The pen of a line: its node is the line's tip. Needs a `LinePainterSpine` on the same node.
class LinePainter : public Component {
public:
    using Callback = std::function<void(LinePainter&)>;

    Ref<Camera> camera;
    bool isDirectlyDraw = false;  ///< Follows the pointer by itself.
    Callback onBeginDraw;
    Callback onEndDraw;
    Callback onDisposed;
    bool CanDraw = true;
    bool IsDrawing = false;
    Ref<LinePainterSpine> lineSpine;
    Ref<LinePainterRenderer> linePainterRenderer;

    virtual void Init(Ref<Camera> viewCamera) { camera = viewCamera; }

    virtual bool DrawIsBeginned() const;
    virtual bool DrawIsFinished() const;

    virtual void BeginDraw(std::optional<Vec3> position, bool isWorldPosition);
    /// Moves the tip to a point of the world or of the screen; without one, to the touch point.
    virtual void Draw(std::optional<Vec3> position = {}, bool isWorldPosition = false);
    virtual void StopDraw() { IsDrawing = false; }
    /// The line keeps its points and stays visible.
    virtual void FinishDraw();
    /// Destroys the line.
    virtual void Dispose();

    virtual void SetManualDraw() { isDirectlyDraw = false; }
    virtual void SetDirectlyDraw() { isDirectlyDraw = true; }

    /// Where a screen point, or else the pointer, lies on the plane z = 0; the origin when the
    /// camera's ray misses it.
    virtual Vec3 GetTouchPoint(std::optional<Vec3> screenPosition) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Line
