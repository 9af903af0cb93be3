#pragma once

#include "sewing/tips/ISewingNeedle.h"

namespace Engine {
class MeshRenderer;
}

namespace Sewing {

/// The visible needle, which points along its node's y axis. Its point locks into a hole, and the
/// player pushes it through; the hole is captured once the eye has passed.
class SewingNeedle : public ISewingNeedle {
public:
    static inline Ref<SewingNeedle> instance;

    /// The same picture in front of the toy and behind it; each shows its share of the needle.
    Ref<MeshRenderer> modelFront;
    Ref<MeshRenderer> modelBack;
    std::array<Ref<Node>, 2> sidePoints;     ///< The point and the eye.
    std::array<Ref<Node>, 2> controlPoints;  ///< The handle and the thread's end.
    float holeMaxAngle = 15;                 ///< The most that it tilts in a hole,
    float holeAngleDist = 1;                 ///< from this depth on.
    float holeNeedleMult = 1;

    Ref<SewingHole> lockedHole;
    Vec2 lockedPos{0};
    Vec2 lockedDir{0, 1};
    Vec2 lockedDestination{0};   ///< Where the point is,
    Vec2 lockedDestination2{0};  ///< and where the finger alone would have taken it.
    bool needBeUnlock = false;   ///< It was pulled back out, and has not left that hole yet.

    void HideModel() override;
    /// Also takes the needle out of a hole that it is in.
    void SetPoints(const ControlPoints& newPoints) override;
    bool CheckForLockInHole(SewingHole& hole) override;
    /// `value` is the share of the needle that has passed through the hole.
    void UpdateModel(float value);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Draws the control points and the lock in debug lines.
    void OnLateFrame() override;
    Vec2 dragPointer() const override;
    void UpdatePosition() override;

private:
    /// True when the finger has placed the needle in this frame.
    bool FollowPointer();
    void BeginLockInHole(SewingHole& hole);
    void DragInHole();
    void CheckForUnlockHole();
    void UnlockFromHole(bool takeHole);
    void Place(Vec2 position, Vec2 direction);
    Vec2 pointPosition() const { return sidePoints[0]->position(); }

    Vec2 startPos2_{0};
    float offset_ = 0;  ///< From the handle to the node, along the needle.
    float holeNeedleDist_ = 0;
};

}  // namespace Sewing
