#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// The time that the game root counts while it steps the game, in seconds.
class IGameClock {
public:
    virtual ~IGameClock() = default;
    virtual float time() const = 0;
    virtual float deltaTime() const = 0;
    virtual float timeSpeed() const = 0;
};

/// Game time, and pausing by the engine's time scale.
namespace GameTime {

/// The game root hands itself in as it is created. Without a clock, whatever needs the time or the
/// unpaused speed throws `MissingObjectError`.
void SetClock(Ref<IGameClock> clock);
/// The debug panel's factor on the speed, for this run; 1 until it is handed in.
void SetDebugTimeSpeedSource(std::function<float()> source);

float time();
float deltaTime();
float timeSpeed();

/// The engine's time scale for this state.
float GetSpeedWithPause(bool pause);
bool paused();
/// During a soft change it is logged as an error, and the soft change has the last word.
void SetPause(bool pause);
void Pause();
void Unpause();
/// Call when a speed factor has changed. A paused game stays paused.
void UpdateEngineTimeSpeed();

/// Eases the time scale over seconds of real time. It runs to its end even if its caller goes.
Task<> SetPauseSoft(bool pause, float duration);
Task<> PauseSoft(float duration);
Task<> UnpauseSoft(float duration);
bool IsChangingSoft();

}  // namespace GameTime
}  // namespace VelmarTools
