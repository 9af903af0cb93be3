#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {

enum class RouteType {
    External,  ///< A spline through the waypoints.
    Internal,  ///< Straight legs with rounded corners.
    Plain,     ///< The waypoints themselves.
};

struct RoutePoint {
    Vec3 _position{0};
    Vec3 _direction{0};
};

/// Turns waypoints into the points of a route, when it is created. Fewer than two make none.
class WaypointCircuit : public Component {
public:
    RouteType _routeType = RouteType::External;
    bool _circuit = true;              ///< The route leads back to its start.
    float _entryDistance = 2;          ///< How far a rounded corner reaches ahead,
    float _exitDistance = 2;           ///< and back.
    int _curveSmoothing = 50;          ///< Points of a spline.
    int _curveSmoothingInternal = 10;  ///< Points of a corner.
    bool _isAlwaysDraw = false;        ///< Shows the route in debug lines.
    std::vector<Ref<Node>> _waypointList;

    std::vector<Vec3> _curvePoints;

    float length() const { return length_; }
    /// The distance is measured along the straight legs, and wraps round.
    Vec3 GetRoutePosition(float dist) const;
    RoutePoint GetRoutePoint(float dist) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void CachePositionsAndDistances();
    void AddSpline();
    void AddRoundedCorners();

    float length_ = 0;
    std::vector<Vec3> points_;
    std::vector<float> distances_;  ///< To each waypoint and, last, all the way round.
};

}  // namespace Sewing
