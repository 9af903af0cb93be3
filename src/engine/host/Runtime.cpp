#include "engine/host/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

Runtime::Runtime(std::uint32_t seed) {
    Random::Seed(seed);
}

Runtime::~Runtime() {
    // Scripts go first, while every service that their last steps may use is still there.
    Scene::current().Clear();
    Service<TaskScheduler>().StopAll();
    EndRun();
}

void Runtime::Step(float realSeconds, const std::function<void()>& draw) {
    auto& clock = Service<FrameClock>();
    auto& tasks = Service<TaskScheduler>();
    auto& scene = Scene::current();

    clock.BeginFrame(realSeconds);
    SceneLoader::FinishPendingLoad();
    scene.RunFirstFrameSteps();
    while (clock.NextPhysicsStep()) {
        scene.RunPhysicsSteps();
    }
    scene.RunFrameSteps();
    tasks.ResumeDue();
    scene.RunLateSteps();
    if (draw) Guarded(draw);
    tasks.ResumeAtEndOfFrame();
    scene.RunFirstFrameSteps();
    scene.FinishFrame();
}

void Runtime::SetInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    Scene::current().NotifyBackground(inBackground);
}

void Runtime::Quit() {
    Scene::current().NotifyQuit();
}

}  // namespace Engine
