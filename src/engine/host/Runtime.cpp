/*
 * Runs one game through its frames in a fixed order: input, audio and a pending scene come first,
 * then physics, scripts, tweens and tasks, and the drawing last. It keeps little state itself and
 * works on the services of the current run, which the destructor ends.
 */
#include "engine/host/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/App.h"
#include "engine/host/Preferences.h"
#include "engine/host/Profiler.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/UiSystem.h"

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
    auto& ui = Service<UiSystem>();

    scene.BeginFrame();
    // Read once, so a hold that starts or ends during the frame does not split it: clock, tweens
    // and tasks all follow the same answer.
    const bool held = scene.isHeld();
    clock.BeginFrame(realSeconds, held);
    InputFeed::BeginFrame();
    Audio::Advance(realSeconds);
    SceneLoader::FinishPendingLoad();
    scene.RunFirstFrameSteps();
    ui.BeginFrame();
    // Runs as often as the clock has steps due, which may be not at all in a short frame.
    while (clock.NextPhysicsStep()) {
        scene.RunPhysicsSteps();
        Physics::Step(Time::physicsDeltaTime);
    }
    Profiler::onScriptsStart().Raise();
    scene.RunFrameSteps();
    if (!held) {
        Service<TweenPlayer>().Advance();
        tasks.ResumeDue();
    }
    scene.RunLateSteps();
    Profiler::onScriptsFinish().Raise();
    ui.PrepareDrawing();
    if (draw) {
        // Lives until the block ends, so it covers the drawing. With a step of 0.02 s, a backlog
        // of 0.005 s gives 0.25.
        const Physics::DrawnPoses poses(float(clock.physicsBacklog) / Time::physicsDeltaTime);
        Guarded(draw);
    }
    if (!held) tasks.ResumeAtEndOfFrame();
    scene.RunFirstFrameSteps();
    scene.FinishFrame();
}

void Runtime::SetInBackground(bool inBackground) {
    // A repeated call changes nothing, so scripts hear only of real changes.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    App::setFocus(!inBackground);
    Audio::setSuspended(inBackground);
    if (inBackground) InputFeed::CancelAll();
    Scene::current().NotifyBackground(inBackground);
    // Comes after the scripts were told, so what they store in response is saved too.
    if (inBackground) Preferences::Flush();
}

void Runtime::Quit() {
    Scene::current().NotifyQuit();
    Preferences::Flush();
}

}  // namespace Engine
