/*
 * Counts a level's time down each frame while `IsOn`, passes the value to the on-screen view, and
 * raises `OnTimerEnd` when none is left. `Activate` does not refill the time, so `Reset` comes
 * first.
 */
#include "game/levels/LevelTimer.h"

#include "engine/core/Time.h"
#include "game/GameConfig.h"
#include "game/levels/LevelTimerView.h"

namespace Brova {

void LevelTimer::Reset() {
    const int debugSeconds = GameConfig::instance->debugTimerSeconds;
    if (debugSeconds > 0) maxTime = float(debugSeconds);
    TimeLeft = maxTime;
    UpdateView();
}

void LevelTimer::Activate() {
    IsOn = true;
    LevelTimerView::Show(true);
}

void LevelTimer::Deactivate() {
    IsOn = false;
    LevelTimerView::Show(false);
}

void LevelTimer::SubscribeTimerEnd(Object& owner, Action action) {
    OnTimerEnd.Subscribe(owner, std::move(action));
}

void LevelTimer::OnFrame() {
    if (!IsOn) return;
    TimeLeft -= Time::deltaTime();
    UpdateView();
    if (TimeLeft > 0) return;
    IsOn = false;
    OnTimerEnd.Raise();
    Deactivate();
}

void LevelTimer::OnDisable() {
    // Also hides the view when the timer is disabled without `Deactivate`, as for an untimed
    // level.
    LevelTimerView::Show(false);
}

void LevelTimer::UpdateView() const {
    if (LevelTimerView::instance) LevelTimerView::instance->OnUpdate(Progress(), TimeLeft, maxTime);
}

}  // namespace Brova
