/*
 * Runs the engine without a window, moving its frames and its calendar together. The input calls
 * hand an event to InputFeed and then step a frame, and pointer_ keeps the last position for
 * Release and GlideTo to go on from. Both kinds of relaunch end in KillAndRelaunch, which destroys
 * the old runtime, moves the calendar, launches anew and restores the kept state before
 * OnRelaunched starts the program.
 */
#include "support/SceneDriver.h"

#include "engine/host/App.h"
#include "engine/host/Device.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Screen.h"
#include "engine/input/InputFeed.h"

namespace Testing {

using namespace Engine;

SceneDriver::SceneDriver(std::uint32_t seed) : seed_(seed) {
    Launch();
    App::setMode(AppMode::Release);
}

void SceneDriver::Launch() {
    // Each run takes the next seed: with the default, the first run has 1 and the first relaunch
    // 2.
    runtime_.emplace(seed_++);
    App::setDataFolder(dataFolder.path());
    Calendar::SetSource([this] { return now; });
}

void SceneDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The calendar moves before the runtime steps, so the frame already sees its own time.
        now += std::chrono::round<Calendar::Ticks>(std::chrono::duration<double>(frameSeconds));
        runtime_->Step(frameSeconds);
    }
}

void SceneDriver::Wait(float seconds) {
    Step(RoundToInt(seconds / frameSeconds));
}

bool SceneDriver::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before the first step and again after the last: one second at 60
    // frames allows 60 steps and 61 checks.
    for (int frames = RoundToInt(seconds / frameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void SceneDriver::PressAt(Vec2 point) {
    InputFeed::Press(InputFeed::mouse, pointer_ = point);
    Step();
}

void SceneDriver::MoveTo(Vec2 point) {
    InputFeed::Move(InputFeed::mouse, pointer_ = point);
    Step();
}

void SceneDriver::GlideTo(Vec2 point, float seconds) {
    const Vec2 start = pointer_;
    const int frames = RoundToInt(seconds / frameSeconds);
    // For 0.25 seconds at 60 frames a second this makes 14 moves of a fifteenth each, and the last
    // MoveTo lands exactly on the point. With one frame or none the loop is skipped, so nothing is
    // divided by zero.
    for (int i = 1; i < frames; ++i) MoveTo(Lerp(start, point, float(i) / float(frames)));
    MoveTo(point);
}

void SceneDriver::Release() {
    InputFeed::Release(InputFeed::mouse, pointer_);
    Step();
}

void SceneDriver::TapAt(Vec2 point) {
    PressAt(point);
    Release();
}

void SceneDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    PressAt(from);
    GlideTo(to, seconds);
    Release();
}

void SceneDriver::TurnWheel(float notches) {
    InputFeed::Wheel({0, notches});
    Step();
}

void SceneDriver::HoldKey(Key key) {
    InputFeed::KeyDown(key);
    Step();
}

void SceneDriver::ReleaseKey(Key key) {
    InputFeed::KeyUp(key);
    Step();
}

void SceneDriver::TapKey(Key key) {
    HoldKey(key);
    ReleaseKey(key);
}

void SceneDriver::Type(std::string text) {
    InputFeed::Text(std::move(text));
    Step();
}

void SceneDriver::Resize(int width, int height) {
    const Viewport screen = FitScreen({width, height});
    Screen::setSize(screen.width, screen.height);
    Step();
}

void SceneDriver::VisitBackground(std::chrono::seconds away) {
    runtime_->SetInBackground(true);
    // The time away passes in one jump, with no frames in between.
    now += away;
    runtime_->SetInBackground(false);
    Step();
}

void SceneDriver::Relaunch(std::chrono::seconds away) {
    runtime_->Quit();
    KillAndRelaunch(away);
}

void SceneDriver::KillAndRelaunch(std::chrono::seconds away) {
    // These are copies, taken while the old run still exists and written back after Launch, so
    // OnRelaunched finds them in place.
    const DeviceFacts facts = Device::facts();
    const Resolution screen = Screen::resolution();
    const AppMode mode = App::mode();
    runtime_.reset();
    now += away;
    Launch();
    Device::facts() = facts;
    Screen::setSize(screen.width, screen.height);
    App::setMode(mode);
    OnRelaunched();
}

}  // namespace Testing
