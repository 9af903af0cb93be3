/*
 * Times physics steps over a ring of bodies that may not sleep and that springs draw inward
 * against each other. The ring is built once, and each pass steps on from where the last one
 * ended.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/host/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace {

using namespace Engine;

// Parts with a wavy outline, each pressed against its neighbours by four springs.
void PhysicsStepOfPulledParts(benchmark::State& state) {
    Runtime runtime(1);
    const auto parts = int(state.range(0));
    for (int i = 0; i < parts; ++i) {
        Node& part = Node::Create("Part");
        part.setPosition(Vec3(Rotated({float(parts), 0}, 360.f * float(i) / float(parts)), 0));
        auto& body = part.Add<Body>();
        body.gravityScale = 0;
        body.canSleep = false;
        auto& outline = part.Add<PolygonCollider>().points;
        // Points 15 degrees apart close the circle, and every sixth lies at 1.7 instead of 2,
        // which makes four dents.
        for (int k = 0; k < 24; ++k)
            outline.push_back(Rotated({k % 6 ? 2 : 1.7f, 0}, 15.f * float(k)));
        for (int k = 0; k < 4; ++k) {
            auto& spring = part.Add<TargetJoint>();
            spring.anchor = Rotated({1, 0}, 90.f * float(k));
            // The springs aim halfway to the centre. Eight parts start at radius 8 and are drawn
            // towards 4, where neighbours would be about 3 apart though each is about 4 wide, so
            // they stay in contact.
            spring.target = spring.anchor + Vec2(part.position()) / 2.f;
        }
    }
    for (auto _ : state) Physics::Step(Time::physicsDeltaTime);
}
BENCHMARK(PhysicsStepOfPulledParts)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
