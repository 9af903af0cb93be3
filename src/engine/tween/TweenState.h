#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// A tween or a sequence as a timeline that can be moved to any position.
struct TweenState {
    struct Child {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool isAlive() const { return !killed && target; }
    /// With the delay and all loops; infinite for an endless tween.
    double totalDuration() const;
    /// Moves to `time`, counted from before the delay, and runs the callbacks that it passes.
    void Seek(double time);

    Ref<Object> target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;

    Action begin;                      ///< Reads the start value, once the delay is over.
    std::function<void(float)> apply;  ///< Takes the eased progress.
    std::vector<Child> children;       ///< In the order of their starts.
    float lastAppendedStart = 0;
    Event<> onStart, onUpdate, onComplete;

    double position = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;  ///< A sequence moves it, not the player.

private:
    void Show(std::int64_t loop, float time);
    void Rewind();

    std::int64_t loop_ = 0;
    float shownTime_ = 0;
};

/// Moves the tweens of a run, once a frame, in the order in which they were made.
struct TweenPlayer {
    std::shared_ptr<TweenState> Add(Object& target, float seconds);
    void Advance();

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Engine
