#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Testing {

class GameDriver;
class SewingPlayer;

struct Control {
    std::string name;
    Engine::Vec2 point;
};

/// Every control that a tap would reach now.
std::vector<Control> PressableControls();

/// Finds its way through whatever the game shows, by the pointer alone. It takes bonus levels,
/// turns down other offers, and starts a level again that it has tangled. It never relaunches, and
/// throws when it is stuck.
class CasualPlayer {
public:
    explicit CasualPlayer(GameDriver& game) : game_(game) {}

    /// Until a level that is not yet won is won; the win window is still to come.
    void WinALevel();
    /// Until the next level waits to be started.
    void LeaveWinWindow();
    /// The next thing that such a player would do, which may be to wait a moment.
    void Act();

    /// A level is in play, with nothing over it.
    bool canSew() const;

    /// Called after each act.
    std::function<void()> afterAct;
    /// Levels that it could not mend in the hint's order, each with the reason.
    std::vector<std::string> tangles;

private:
    void ActUntil(std::string_view what, const std::function<bool()>& done);
    void Sew();
    bool Pull(SewingPlayer& hand);
    bool PressFirstOf(std::initializer_list<std::string_view> names);

    GameDriver& game_;
    int idleActs_ = 0;
    std::size_t controlsTried_ = 0;
};

}  // namespace Testing
