/*
 * Each frame the control steps its mover towards the current route point, and the mover's arrival
 * event, subscribed while the control is enabled, picks the next point or ends the walk.
 */
#include "sewing/waypoints/WayPointControl.h"

#include "engine/core/Time.h"
#include "sewing/waypoints/WaypointCircuit.h"

namespace Sewing {

void Mover::Move(Vec3 target) {
    if (_stop) return;
    setPosition(MoveTowards(Position(), target, _speedMove * Time::deltaTime()));
    if (glm::distance(Position(), target) <= 0.001f) OnEndOfRoad.Raise();
}

void WayPointControl::OnEnable() {
    _objectMove->OnEndOfRoad.Subscribe(*this, &WayPointControl::GetNextPoint);
}

void WayPointControl::OnDisable() {
    if (_objectMove) _objectMove->OnEndOfRoad.Unsubscribe(*this);
}

void WayPointControl::OnFrame() {
    if (isMove_) _objectMove->Move(_waypoints->_curvePoints.at(pointIndex_));
}

void WayPointControl::BeginMove() {
    pointIndex_ = 0;
    isMove_ = !_waypoints->_curvePoints.empty();
}

void WayPointControl::GetNextPoint() {
    if (pointIndex_ + 1 < _waypoints->_curvePoints.size()) {
        ++pointIndex_;
        if (!_waypoints->_circuit) NextPoint.Raise();
        return;
    }
    // The state is reset before EndPoint is raised, so a handler may call BeginMove to start
    // another walk.
    isMove_ = false;
    pointIndex_ = 0;
    EndPoint.Raise();
}

}  // namespace Sewing
