#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Body;
class Collider;
class OutlineEffect;
class TargetJoint;
}  // namespace Engine

namespace Sewing {

class SewingHole;

/// One part of a toy: a body with its holes below it.
class SewingCloth : public Component {
public:
    /// It both moved and turned in the last physics step.
    bool IsMoving = false;
    Ref<Collider> collider;
    Ref<Body> rigidbody2D;
    std::vector<Ref<SewingHole>> holes;
    Ref<OutlineEffect> _outline;  ///< Only when the balance config asks for outlines.

    bool IsStatic() const;
    bool IsHolesProperlyConnect() const;

    void RegisterHoles();
    /// Holds the part at the hole, until the joint's target is moved.
    TargetJoint& MakeJoint(const SewingHole& hole);

    void ShowWrongAnimation();
    void ShowRightAnimation();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void AddOutline();
    /// False when there is none, or the device is too weak for it.
    bool ShowOutline(Color color);
    void RememberPose();

    Vec3 lastPos_{0};
    Quat lastRotation_{1, 0, 0, 0};
};

}  // namespace Sewing
