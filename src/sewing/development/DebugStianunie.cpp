/*
 * Mirrors the manager's tightening state and early-end timer in two indicators. It reads the
 * manager afresh each frame, and follows the config's switch even when there is no manager.
 */
#include "sewing/development/DebugStianunie.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameConfig.h"
#include "sewing/level/SewingManager.h"

namespace Sewing {

void DebugStianunie::OnCreate() {
    instance = this;
    Hide();
}

void DebugStianunie::OnFrame() {
    const GameConfig& config = *GameConfig::instance;
    if (visible && SewingManager::instance) {
        const SewingManager& manager = *SewingManager::instance;
        stianunieIndicator->color = manager.isTighting() ? activeColor : unactiveColor;
        onesStarTimerIndicator->color = manager.dirtyWinStarted ? activeColor : unactiveColor;
        // Time left, not time passed: with a timer of 10 started at 50, a clock of 53 shows 7.
        const float left = config.dirtyWinTimer - (Time::time() - manager.dirtyWinTime);
        onesStarTimerText->setText(manager.dirtyWinStarted && !manager.isFinished
                                       ? fmt::format("ONE STAR TIMER: {}", left)
                                       : "ONE STAR TIMER");
    }
    // Both values are bools, so flipping on a difference always lands on the config's value, and
    // the parents are touched only when it changes.
    if (visible != config.showDebugDirtyWin) SetVisible(!visible);
}

void DebugStianunie::SetVisible(bool value) {
    visible = value;
    stianunieIndicator->node().parent()->SetActive(value);
    onesStarTimerIndicator->node().parent()->SetActive(value);
}

}  // namespace Sewing
