/*
 * Checks the shape of routes laid through waypoints and the walk of an object along them. Route
 * builds a circuit from places; its positions are then asked for by the distance travelled, and a
 * WayPointControl moves its node along them and raises an event at each point and at the end.
 */
#include <gtest/gtest.h>

#include "sewing/waypoints/WayPointControl.h"
#include "sewing/waypoints/WaypointCircuit.h"
#include "support/SceneDriver.h"

namespace Sewing {
namespace {

// Type, openness and waypoints are set while the node is still a template, so the route has them
// all when SetParent puts it into the scene.
WaypointCircuit& Route(RouteType type, bool closed, std::vector<Vec2> places) {
    Node& node = Node::CreateTemplate("Route");
    auto& route = node.Add<WaypointCircuit>();
    route._routeType = type;
    route._circuit = closed;
    for (const Vec2& place : places) {
        route._waypointList.emplace_back(node.AddChild("Waypoint"))->setPosition({place, 0});
    }
    node.SetParent(nullptr);
    return route;
}

const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(Waypoints, RoutesTakeTheirShape) {
    Testing::SceneDriver scene;
    // A single point makes no curve, and must not fail either.
    EXPECT_TRUE(Route(RouteType::Plain, true, {{1, 1}})._curvePoints.empty());

    const WaypointCircuit& spline = Route(RouteType::External, true, square);
    EXPECT_EQ(spline._curvePoints.size(), 50);
    // Distances follow the straight sides of 10: 40 is once around and back at the start, 20 the
    // opposite corner, and 35 the middle of the last side, where the spline bulges outwards by
    // 1.25.
    EXPECT_EQ(spline.GetRoutePosition(40), Vec3(0));
    EXPECT_EQ(spline.GetRoutePosition(20), Vec3(10, 10, 0));
    EXPECT_EQ(spline.GetRoutePosition(35), Vec3(-1.25f, 5, 0));

    const WaypointCircuit& rounded = Route(RouteType::Internal, false, square);
    ASSERT_EQ(rounded._curvePoints.size(), 30);
    // The corner at (10, 0) is replaced by ten points, from 2 units before it to 2 units after it.
    // An open route still ends exactly on its last waypoint.
    EXPECT_EQ(rounded._curvePoints[0], Vec3(8, 0, 0));
    EXPECT_EQ(rounded._curvePoints[9], Vec3(10, 2, 0));
    EXPECT_EQ(rounded._curvePoints.back(), Vec3(0, 10, 0));
    EXPECT_EQ(rounded.GetRoutePoint(15)._direction, Vec3(0, 1, 0));
}

TEST(Waypoints, ControlWalksAnOpenRouteOnceAndReportsEachPoint) {
    Testing::SceneDriver scene;
    Node& node = Node::CreateTemplate("Walker");
    auto& control = node.Add<WayPointControl>();
    control._waypoints = Route(RouteType::Plain, false, square);
    control._objectMove = node.Add<Mover>();
    node.SetParent(nullptr);
    std::string events;
    control.NextPoint.Subscribe(control, [&] { events += "next "; });
    control.EndPoint.Subscribe(control, [&] { events += "end"; });

    control.SetSpeedMover(20);
    control.BeginMove();
    // At a speed of 20 this covers 28 of the route's 30 units, past the points at 0, 10 and 20.
    // The end comes within the next wait, and nothing follows it, since an open route does not
    // start over.
    scene.Wait(1.4f);
    EXPECT_EQ(events, "next next next ");
    scene.Wait(2);
    EXPECT_EQ(events, "next next next end");
    EXPECT_LT(glm::distance(node.position(), Vec3(0, 10.5f, 0)), 0.001f);
}

}  // namespace
}  // namespace Sewing
