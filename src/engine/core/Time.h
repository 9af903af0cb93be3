#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock, in seconds. It moves only between frames, by what the host hands in.
namespace Time {

inline constexpr float physicsDeltaTime = 0.02f;

/// Scaled time since the run began.
float time();
/// This frame's scaled duration; inside a physics step, `physicsDeltaTime`.
float deltaTime();
float realTime();
float realDeltaTime();
/// 1 in the first frame.
std::int64_t frameCount();

float timeScale();
/// Takes effect with the next frame. 0 pauses; negative values count as 0.
void setTimeScale(float scale);

int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

}  // namespace Time

/// The state behind `Time`, moved on by the `Runtime`.
struct FrameClock {
    /// In a `held` frame only real time passes.
    void BeginFrame(float realSeconds, bool held = false);
    /// Whether another physics step is due in this frame; `inPhysicsStep` follows the answer.
    bool NextPhysicsStep();

    double time = 0;
    double realTime = 0;
    double physicsBacklog = 0;  ///< Scaled seconds that physics has not simulated yet.
    float deltaTime = 0;
    float realDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inPhysicsStep = false;
};

}  // namespace Engine
