/*
 * Pauses the game by writing the engine's time scale, at once or eased. Both ways take their
 * target from the same speed function, and whether the game is paused is read back from the scale
 * instead of being stored. The clock, the debug factor and the soft-change flag are shared state
 * for one run.
 */
#include "toolkit/time/GameTime.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "toolkit/time/AsyncUtils.h"

namespace VelmarTools::GameTime {
namespace {

/// An object, so that it can own the soft change.
struct State : Object {
    Ref<IGameClock> clock;
    std::function<float()> debugTimeSpeed = [] { return 1.f; };
    bool changingSoft = false;

    Task<> ChangeSoft(bool pause, float duration) {
        const float start = Time::timeScale();
        const float end = GetSpeedWithPause(pause);
        // With nothing to ease it finishes at once, without waiting out the duration.
        if (start == end) co_return;

        const AsyncUtils::ProgressCallback ease = [start, end](float progress) {
            // From 1 to 0, a progress of 0.25 is smoothed to 0.156 and gives a scale of 0.844. The
            // last report of exactly 1 lands on the end value itself, which the comparison with 0
            // in paused() relies on.
            Time::setTimeScale(std::lerp(start, end, glm::smoothstep(0.f, 1.f, progress)));
        };
        changingSoft = true;
        // Real time, because scaled time stands still at a scale of 0 and unpausing would not get
        // going.
        co_await AsyncUtils::SecondsWithProgress(duration, ease, true);
        changingSoft = false;
    }
};

PerRun<State> state;

}  // namespace

void SetClock(Ref<IGameClock> clock) {
    state->clock = clock;
}

void SetDebugTimeSpeedSource(std::function<float()> source) {
    state->debugTimeSpeed = std::move(source);
}

float time() {
    return state->clock->time();
}
float deltaTime() {
    return state->clock->deltaTime();
}
float timeSpeed() {
    return state->clock->timeSpeed();
}

float GetSpeedWithPause(bool pause) {
    // Pausing does not touch the clock, so it works before one is set.
    return pause ? 0 : state->debugTimeSpeed() * timeSpeed();
}

bool paused() {
    return Time::timeScale() == 0;
}

void SetPause(bool pause) {
    if (IsChangingSoft()) {
        Log::Error("pause set to {0} while pause was changing soft", pause ? "True" : "False");
    }
    Time::setTimeScale(GetSpeedWithPause(pause));
}

void Pause() {
    SetPause(true);
}
void Unpause() {
    SetPause(false);
}

void UpdateEngineTimeSpeed() {
    Time::setTimeScale(GetSpeedWithPause(paused()));
}

Task<> SetPauseSoft(bool pause, float duration) {
    return state->ChangeSoft(pause, duration);
}
Task<> PauseSoft(float duration) {
    return SetPauseSoft(true, duration);
}
Task<> UnpauseSoft(float duration) {
    return SetPauseSoft(false, duration);
}
bool IsChangingSoft() {
    return state->changingSoft;
}

}  // namespace VelmarTools::GameTime
