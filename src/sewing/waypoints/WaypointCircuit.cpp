/*
 * Turns a list of waypoint nodes into the curve points that a mover follows. Positions and running
 * distances are cached first, because splines, rounded corners and distance queries all read them.
 * A waypoint that moves later changes nothing until OnCreate runs again.
 */
#include "sewing/waypoints/WaypointCircuit.h"

#include "sewing/development/DebugUtils.h"
#include "sewing/line/LinePainterSmoothener.h"

namespace Sewing {

void WaypointCircuit::OnCreate() {
    _curvePoints.clear();
    if (_waypointList.size() < 2) return;
    CachePositionsAndDistances();
    switch (_routeType) {
        case RouteType::External: AddSpline(); break;
        case RouteType::Internal: AddRoundedCorners(); break;
        case RouteType::Plain: _curvePoints = points_; break;
    }
}

void WaypointCircuit::OnFrame() {
    if (!_isAlwaysDraw) return;
    for (const Vec3& point : points_)
        DebugUtils::DrawQuadYAxis(point, 0.5f, 0.5f, Color::red, true);
    DebugUtils::DrawLine(points_, Color::blue, false);
    if (_routeType != RouteType::Plain) DebugUtils::DrawLine(_curvePoints, Color::yellow, false);
}

void WaypointCircuit::CachePositionsAndDistances() {
    points_.clear();
    for (const auto& waypoint : _waypointList) points_.push_back(waypoint->position());
    const size_t count = points_.size();
    distances_ = {0};
    for (size_t i = 0; i < count; ++i) {
        distances_.push_back(distances_[i] + glm::distance(points_[i], points_[(i + 1) % count]));
    }
    // Waypoints at (0,0,0), (3,0,0) and (3,4,0) give distances 0, 3, 7 and 12, so the length is 12
    // for a circuit and 7 for an open route.
    length_ = distances_[_circuit ? count : count - 1];
}

void WaypointCircuit::AddSpline() {
    if (length_ <= 0) return;
    for (int i = 0; i < _curveSmoothing; ++i) {
        _curvePoints.push_back(GetRoutePosition(length_ * float(i) / float(_curveSmoothing)));
    }
}

void WaypointCircuit::AddRoundedCorners() {
    const size_t count = points_.size();
    const int steps = std::max(_curveSmoothingInternal - 1, 1);
    for (size_t i = _circuit ? 0 : 1; i < count; ++i) {
        const Vec3 corner = points_[i];
        const Vec3 next = _circuit || i + 1 < count ? points_[(i + 1) % count] : corner;
        const Vec3 ahead = MoveTowards(corner, next, _entryDistance);
        const Vec3 behind = MoveTowards(corner, points_[(i + count - 1) % count], _exitDistance);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            // The nested lerps draw a quadratic Bezier curve from behind to ahead with the corner
            // as its control point; a smoothing of 10 makes t run from 0 to 1 in ninths.
            _curvePoints.push_back(Lerp(Lerp(behind, corner, t), Lerp(corner, ahead, t), t));
        }
    }
}

Vec3 WaypointCircuit::GetRoutePosition(float dist) const {
    if (length_ <= 0) return points_.empty() ? Vec3(0) : points_[0];
    const float distance = std::clamp(Repeat(dist, length_), 0.f, length_);
    // The first distance not below the wanted one ends the leg: with 0, 3, 7 and 12, a distance of
    // 5 gives next 2 and t 0.5, halfway between points 1 and 2.
    const int next = int(std::ranges::lower_bound(distances_, distance) - distances_.begin());
    if (next == 0) return points_[0];

    const int count = int(points_.size());
    // Adding count keeps the index from going negative, and on the closing leg of a circuit
    // point(0) wraps to the first waypoint.
    const auto point = [&](int offset) { return points_[(next + offset + count) % count]; };
    const float t = InverseLerp(distances_[next - 1], distances_[next], distance);
    if (_routeType != RouteType::External) return Lerp(point(-1), point(0), t);
    return LinePainterSmoothener::CatmullRom(point(-2), point(-1), point(0), point(1), t);
}

RoutePoint WaypointCircuit::GetRoutePoint(float dist) const {
    const Vec3 position = GetRoutePosition(dist);
    return {position, Normalized(GetRoutePosition(dist + 0.1f) - position)};
}

}  // namespace Sewing
