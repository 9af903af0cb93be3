/*
 * Turns the host's real frame times into scaled game time and fixed physics steps. BeginFrame()
 * adds the scaled time to a backlog, and NextPhysicsStep() is then called until it returns false,
 * which also switches deltaTime() back to the frame's own duration. The Time functions read and
 * set the run's one FrameClock.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace Engine {

void FrameClock::BeginFrame(float realSeconds, bool held) {
    // After a stall the game slows down rather than running ever more physics steps to catch up.
    constexpr float longestFrame = 1.f / 3;
    ++frameCount;
    realDeltaTime = realSeconds;
    realTime += realSeconds;
    deltaTime = held ? 0 : std::min(realSeconds, longestFrame) * timeScale;
    time += deltaTime;
    physicsBacklog += deltaTime;
}

bool FrameClock::NextPhysicsStep() {
    // A backlog of 0.05 s gives two steps, and the remaining 0.01 s waits for the next frame.
    inPhysicsStep = physicsBacklog >= Time::physicsDeltaTime;
    if (inPhysicsStep) physicsBacklog -= Time::physicsDeltaTime;
    return inPhysicsStep;
}

namespace Time {

float time() {
    return static_cast<float>(Service<FrameClock>().time);
}

float deltaTime() {
    const auto& clock = Service<FrameClock>();
    return clock.inPhysicsStep ? physicsDeltaTime : clock.deltaTime;
}

float realTime() {
    return static_cast<float>(Service<FrameClock>().realTime);
}

float realDeltaTime() {
    return Service<FrameClock>().realDeltaTime;
}

std::int64_t frameCount() {
    return Service<FrameClock>().frameCount;
}

float timeScale() {
    return Service<FrameClock>().timeScale;
}

void setTimeScale(float scale) {
    constexpr float fastest = 100;
    // NaN fails the comparison too, and so pauses the game.
    Service<FrameClock>().timeScale = scale > 0 ? std::min(scale, fastest) : 0;
}

int targetFrameRate() {
    return Service<FrameClock>().targetFrameRate;
}

void setTargetFrameRate(int framesPerSecond) {
    Service<FrameClock>().targetFrameRate = framesPerSecond;
}

}  // namespace Time
}  // namespace Engine
