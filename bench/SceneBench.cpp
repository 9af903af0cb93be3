/*
 * Times the scene tree: frames in which every child turns, and copying and destroying a whole
 * tree. Both start from a template with one root and the asked number of spinning children. With
 * none, the first benchmark shows what an empty frame costs.
 */
#include <benchmark/benchmark.h>

#include "engine/host/Runtime.h"
#include "engine/scene/Node.h"

namespace {

using namespace Engine;

class Spinner : public Component {
    void OnFrame() override { node().setLocalRotation(node().localRotation() * turn_); }

    Quat turn_ = FromAngleZ(1);
};

Node& BuildTemplate(std::int64_t nodes) {
    Node& root = Node::CreateTemplate("Root");
    for (std::int64_t i = 0; i < nodes; ++i) root.AddChild("Spinner").Add<Spinner>();
    return root;
}

void FrameOfMovingNodes(benchmark::State& state) {
    Runtime runtime(1);
    Instantiate(BuildTemplate(state.range(0)));
    for (auto _ : state) runtime.Step(1.f / 60);
}
BENCHMARK(FrameOfMovingNodes)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void InstantiateAndDestroy(benchmark::State& state) {
    Runtime runtime(1);
    const Node& original = BuildTemplate(state.range(0));
    for (auto _ : state) {
        Destroy(Instantiate(original));
        // The step belongs to the timed pass, so that clearing up left to the frame is counted and
        // cannot pile up.
        runtime.Step(1.f / 60);
    }
}
BENCHMARK(InstantiateAndDestroy)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
