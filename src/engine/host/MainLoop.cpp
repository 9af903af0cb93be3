/*
 * Drives the run from the host's side: each turn waits for the pacer, takes the window's events,
 * syncs Screen, steps and draws the run, and presents. Signals and App's quit request both end in
 * ShouldQuit, which is asked right after the events, so a quit starts no further frame.
 */
#include "engine/host/MainLoop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/core/Time.h"
#include "engine/host/App.h"
#include "engine/host/FramePacer.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Runtime.h"
#include "engine/host/Screen.h"
#include "engine/host/WindowEvents.h"

namespace Engine {
namespace {

using Clock = FramePacer::Clock;

// A signal that another thread takes does not end the wait for events.
constexpr std::chrono::milliseconds signalCheckInterval{250};

// The signal handler does nothing but set this flag; the loop does the real work outside the
// handler.
std::atomic<bool> quitSignalled;

bool ShouldQuit() {
    return quitSignalled || App::quitRequested();
}

// Without a positive target, the display's refresh rate sets the pace.
int FramesPerSecond() {
    const int target = Time::targetFrameRate();
    return target > 0 ? target : Screen::resolution().refreshRate;
}

void SleepWhileMinimized(Runtime& runtime, const GlWindow& window) {
    runtime.SetInBackground(true);
    while (window.isMinimized() && !ShouldQuit()) {
        WaitForWindowEvents(signalCheckInterval);
        PumpWindowEvents(window);
    }

    // A run that is quitting stays in the background, so it does not resume just to end.
    if (!ShouldQuit()) runtime.SetInBackground(false);
}

}  // namespace

void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { quitSignalled = true; });
    }
}

void RunMainLoop(Runtime& runtime, GlWindow& window) {
    FrameRenderer renderer;
    const std::function<void()> draw = [&] {
        renderer.Draw(window.viewport(), window.pixelSize().x, window.pixelSize().y);
    };
    FramePacer pacer;
    auto lastFrame = Clock::now();
    while (true) {
        // Sleeping comes before the input, so that a frame shows the newest.
        std::this_thread::sleep_until(pacer.NextFrame(Clock::now(), FramesPerSecond()));
        PumpWindowEvents(window);
        if (ShouldQuit()) break;
        if (window.isMinimized()) {
            SleepWhileMinimized(runtime, window);
            // Leaves the time spent minimised out of the next frame's length.
            lastFrame = Clock::now();
            continue;
        }
        window.SyncScreen();
        const auto now = Clock::now();
        runtime.Step(std::chrono::duration<float>(now - lastFrame).count(), draw);
        lastFrame = now;
        window.Present();
    }
    runtime.Quit();
}

}  // namespace Engine
