#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "toolkit/Prelude.h"

/// Waits that resume at the frame's end or after seconds. One that has an `owner` ends with it, and
/// its callback is not called again; one without ends with the task that awaits it.
namespace VelmarTools::AsyncUtils {

using ProgressCallback = std::function<void(float progress)>;

/// Reports 0 within the call, then once at every frame's end, and exactly 1 as the last. A duration
/// of 0 or less reports only the 1.
Task<> SecondsWithProgress(float duration, ProgressCallback onProgressUpdated,
                           bool realTime = false);
Task<> SecondsWithProgress(Object& owner, float duration, ProgressCallback onProgressUpdated,
                           bool realTime = false);

/// Counts ends of frames; finishes within the call for 0 or less.
Task<> FramesCount(int frames);

/// Finishes within the call in a Release build.
Task<> SimulateInternetDelayIfDebug();

// The action may be empty. What it throws is logged.
void ExecuteAfter(Object& owner, float duration, Action action);
void ExecuteAfterRealTime(Object& owner, float duration, Action action);
/// Despite its name, at the end of the current frame.
void ExecuteNextFrame(Object& owner, Action action);
void ExecuteAfterFrames(Object& owner, int frames, Action action);

}  // namespace VelmarTools::AsyncUtils
