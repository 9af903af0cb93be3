#pragma once

#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Calendar.h"
#include "engine/core/Math.h"
#include "engine/host/Runtime.h"
#include "engine/input/Key.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace Engine {
class FrameRenderer;
}

namespace Testing {

/// A run of the engine with no window, stepped as fast as the CPU allows. In every preset it starts
/// as a Release build on a 1080 x 1920 screen, with an empty data folder of its own.
class SceneDriver {
public:
    explicit SceneDriver(std::uint32_t seed = 1);
    virtual ~SceneDriver() = default;

    void Step(int frames = 1);
    /// Steps for this many seconds of real time.
    void Wait(float seconds);
    /// Steps until `done`; false when that takes longer than `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 30);

    // The player's input, in screen pixels. Each call runs the frames in which it is seen.
    void PressAt(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point);
    /// Moves in a straight line at an even speed.
    void GlideTo(Engine::Vec2 point, float seconds);
    void Release();
    void TapAt(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds = 0.25f);
    void TurnWheel(float notches);
    void HoldKey(Engine::Key key);
    void ReleaseKey(Engine::Key key);
    void TapKey(Engine::Key key);
    void Type(std::string text);
    /// The screen becomes what a window of this size shows between its bars.
    void Resize(int width, int height);

    // These find a control by the text of its label or by its node's name.
    /// Clicks it; fails the test when it is hidden, disabled, covered or off the screen.
    void Press(std::string_view textOrName);
    /// Whether `Press` would work, and if not, why.
    testing::AssertionResult CanPress(std::string_view textOrName) const;
    /// Turns the wheel over its scroll view until it can be pressed.
    void ScrollTo(std::string_view textOrName);
    /// Whether a label with this text, or a node of this name, is shown.
    bool Sees(std::string_view textOrName) const;

    /// Leaves the game in the background for a while, and comes back.
    void VisitBackground(std::chrono::seconds away = {});
    /// Quits, and starts a new run after a while. The data folder, the calendar, the device's
    /// facts, the screen's size and the build mode carry over.
    void Relaunch(std::chrono::seconds away = {});
    /// As `Relaunch`, but the game has no chance to save.
    void KillAndRelaunch(std::chrono::seconds away = {});

    /// Draws the game as it stands through the real renderer, into a PNG file.
    void Screenshot(const std::filesystem::path& file);
    /// Made at first use, with a graphics context that needs no display.
    Engine::FrameRenderer& renderer();

    Engine::Runtime& runtime() { return *runtime_; }

    LogWatch log;
    TempFolder dataFolder;
    float frameSeconds = 1.f / 60;
    /// What `Calendar` tells. It moves on with the frames, and a test may set it.
    Engine::Calendar::UtcTime now = std::chrono::sys_days(std::chrono::year(2025) / 3 / 10);

protected:
    /// Starts the program again in the new run.
    virtual void OnRelaunched() {}

private:
    struct Graphics;

    void Launch();

    std::uint32_t seed_;
    Engine::Vec2 pointer_{0};
    std::shared_ptr<Graphics> graphics_;
    std::optional<Engine::Runtime> runtime_;
};

}  // namespace Testing
