#pragma once

#include "debug/panel/DebugPanel.h"
#include "debug/performance/DebugPerformanceSettings.h"
#include "engine/host/App.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "support/game/GameDriver.h"

namespace Testing {

/// The whole game in a Develop build, with the ways into its debug panel.
class DebugDriver : public GameDriver {
public:
    template <class... Args>
    explicit DebugDriver(Args... args) : GameDriver(args...) {
        Engine::App::setMode(Engine::AppMode::Develop);
        Brova::DebugPerformanceLocalSettings::instance().cpuSpeed = 1e5;  // Spares the calibration.
    }

    static Brova::DebugPanel& panel() { return *Brova::DebugPanel::instance; }

    void TapCorner(int times = 3) {
        for (int i = 0; i < times; ++i) TapAt(Engine::Screen::size() * Engine::Vec2(0.01f, 0.99f));
    }

    void OpenTab(const std::string& name) {
        if (!panel().shown()) TapCorner();
        if (CanPress(name + "TabButton")) Press(name + "TabButton");
        Step(2);
    }

    /// Presses a control that may be scrolled out of sight.
    void Use(std::string_view textOrName) {
        if (!CanPress(textOrName)) ScrollTo(textOrName);
        Press(textOrName);
    }

    /// Replaces the text of the field that has the focus.
    void Retype(std::string text) {
        TapKey(Engine::Key::End);
        for (int i = 0; i < 12; ++i) TapKey(Engine::Key::Backspace);
        Type(std::move(text));
        TapKey(Engine::Key::Enter);
    }
};

}  // namespace Testing
