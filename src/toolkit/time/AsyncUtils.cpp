/*
 * Turns the engine's frame and second waits into coroutines and into delayed calls. The Execute
 * functions differ in the wait they pick; one helper awaits it and runs the action, and the task
 * it returns is dropped.
 */
#include "toolkit/time/AsyncUtils.h"

#include "engine/core/Time.h"
#include "toolkit/build/BuildMode.h"
#include "toolkit/root/VMTSettings.h"

namespace VelmarTools::AsyncUtils {
namespace {

// The body does not read the owner. The wait and the action are taken by value, so they live on in
// the coroutine after the caller has returned.
template <class Awaitable>
Task<> CallAfter(Object& /*owner*/, Awaitable wait, Action action) {
    co_await wait;
    if (action) action();
}

}  // namespace

Task<> SecondsWithProgress(float duration, ProgressCallback onProgressUpdated, bool realTime) {
    // The step is added before the wait. With a duration of 1 and steps of 0.4 the reports are 0,
    // 0.4, 0.8 and then 1.
    for (float elapsed = 0; elapsed < duration;) {
        onProgressUpdated(elapsed / duration);
        elapsed += realTime ? Time::realDeltaTime() : Time::deltaTime();
        co_await EndOfFrame();
    }
    onProgressUpdated(1);
}

Task<> SecondsWithProgress(Object& /*owner*/, float duration, ProgressCallback onProgressUpdated,
                           bool realTime) {
    Task<> reports = SecondsWithProgress(duration, std::move(onProgressUpdated), realTime);
    co_await reports;
}

Task<> FramesCount(int frames) {
    for (int i = 0; i < frames; ++i) co_await EndOfFrame();
}

Task<> SimulateInternetDelayIfDebug() {
    if (BuildMode::release()) co_return;
    co_await RealSeconds(VMTSettings::instance().simulatedInternetDelay);
}

void ExecuteAfter(Object& owner, float duration, Action action) {
    CallAfter(owner, Seconds(duration), std::move(action));
}

void ExecuteAfterRealTime(Object& owner, float duration, Action action) {
    CallAfter(owner, RealSeconds(duration), std::move(action));
}

void ExecuteNextFrame(Object& owner, Action action) {
    CallAfter(owner, EndOfFrame(), std::move(action));
}

void ExecuteAfterFrames(Object& owner, int frames, Action action) {
    CallAfter(owner, FramesCount(frames), std::move(action));
}

}  // namespace VelmarTools::AsyncUtils
