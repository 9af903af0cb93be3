#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {

class WaypointCircuit;

/// Moves its node towards a target at an even speed.
class Mover : public Component {
public:
    float _speedMove = 10;     ///< Units a second.
    Vec3 _offset{0, 0.5f, 0};  ///< From the road to the node.
    bool _stop = false;
    /// Raised by each `Move` that ends on the target.
    Event<> OnEndOfRoad;

    Vec3 Position() const { return node().position() - _offset; }
    void setPosition(Vec3 position) { node().setPosition(position + _offset); }
    Quat Rotation() const { return node().rotation(); }
    void setRotation(Quat rotation) { node().setRotation(rotation); }

    void SetSpeed(float speed) { _speedMove = speed; }
    void Begin() { _stop = false; }
    /// One frame's step.
    void Move(Vec3 target);
};

/// Walks a `Mover` along a route, once for each `BeginMove`.
class WayPointControl : public Component {
public:
    Ref<WaypointCircuit> _waypoints;
    Ref<Mover> _objectMove;
    /// Raised on setting out for each further point of an open route.
    Event<> NextPoint;
    Event<> EndPoint;

    bool isMoving() const { return isMove_; }
    void SetSpeedMover(float speed) { _objectMove->SetSpeed(speed); }
    /// Does nothing on a route without points.
    void BeginMove();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void GetNextPoint();

    bool isMove_ = false;
    size_t pointIndex_ = 0;
};

}  // namespace Sewing
