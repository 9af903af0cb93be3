#pragma once

#include <cmath>

#include "engine/core/Math.h"
#include "toolkit/Prelude.h"

namespace DiZador {

/// A timer that its owner advances. Times are in seconds.
class Process {
public:
    explicit Process(float duration = 0) : isGoing(duration >= 0), duration_(duration) {}

    bool isGoing;  ///< For the owner; the timer runs whatever it says.

    float elapsed() const { return elapsed_; }
    float duration() const { return duration_; }
    bool isFinished() const { return elapsed_ > duration_; }
    /// It passes 1 in the last step.
    float progress() const { return elapsed_ / (duration_ == 0 ? 1 : duration_); }
    float smoothProgress() const { return glm::smoothstep(0.f, 1.f, progress()); }
    float easeOutProgress() const { return std::sin(progress() * pi / 2); }

    void Start(float duration) {
        *this = Process(duration);
        isGoing = true;
    }
    void StopProcess() {
        elapsed_ = 0;
        isGoing = false;
    }
    /// Stops a finished process, and says whether it was one.
    bool StopIsFinished() {
        const bool finished = isFinished();
        if (finished) StopProcess();
        return finished;
    }
    void OnUpdate(float deltaTime) {
        if (!isFinished()) elapsed_ += deltaTime;
    }

private:
    float elapsed_ = 0;
    float duration_;
};

}  // namespace DiZador
