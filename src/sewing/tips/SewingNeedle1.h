#pragma once

#include <vector>

#include "sewing/tips/ISewingNeedle.h"

namespace Engine {
class Camera;
}

namespace Sewing {

/// The thread head: it moves as far as the finger does, wherever on the screen that is.
class SewingNeedle1 : public ISewingNeedle {
public:
    static inline Ref<SewingNeedle1> instance;

    Ref<Camera> camera;
    Ref<Node> startPoint;  ///< Marks the handle,
    Ref<Node> endPoint;    ///< and the thread's end.
    /// A ball, an arrow and any others, of which the balance config chooses one. The node turns its
    /// z axis along the thread, and its y axis to the camera.
    std::vector<Ref<Node>> models;
    float rotateModelSpeed = 1;  ///< Degrees a second.

    void BlockDrag() override;
    void HideModel() override;
    bool CheckForLockInHole(SewingHole& hole) override;
    /// Jumps onto a captured hole.
    virtual void Apply(SewingHole& hole);
    virtual void UpdateModel();

protected:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    Vec2 dragPointer() const override;
    void UpdatePosition() override;

private:
    /// Half the height of the view that a drag is measured against.
    float ViewSize() const;
    void MeasureScreen();
    void FollowPointer();
    void BeginDrag();
    void EndDrag();
    void SetPosition(Vec2 delta);
    void TurnAlongThread();

    Vec2 screenSize_{0};
    float viewSize_ = 0;
    Vec2 unitSize_{0};  ///< World units to a pixel.
    Vec2 minMax_{0};    ///< Half of what the camera sees.
    std::vector<Vec3> headsScales_;
};

}  // namespace Sewing
