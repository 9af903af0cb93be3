#pragma once

#include <algorithm>

namespace VelmarTools::ECSGame {

/// A timed activity that is saved with its entity. Times are in seconds.
struct DurableProcess {
    float elapsed = 0;
    float duration = 0;
    bool paused = false;
    float _speedMinus1 = 0;  ///< So that the all-zero record runs at speed 1.
    bool ticksOffline = false;

    static DurableProcess Create(float duration, float elapsed = 0, bool ticksOffline = false) {
        return {.elapsed = elapsed, .duration = duration, .ticksOffline = ticksOffline};
    }

    float speed() const { return _speedMinus1 + 1; }
    void setSpeed(float value) { _speedMinus1 = value - 1; }

    float remaining() const { return duration - elapsed; }
    bool finished() const { return elapsed >= duration; }

    /// In [0, 1]; a process without a duration is complete.
    float progress() const { return duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1; }
    void setProgress(float value) { elapsed = std::max(0.f, std::min(duration * value, duration)); }
};

}  // namespace VelmarTools::ECSGame
