// Whether a level's countdown runs, and what follows when it ends.

#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/GameManager.h"
#include "game/levels/LevelTimer.h"
#include "game/widgets/BrovaRestartButton.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "game/windows/BrovaTimeIsUpWindow.h"
#include "game/windows/BrovaWindows.h"
#include "services/ads/BrovaPalvoManager.h"
#include "services/analytics/HCAnalyticsManager.h"
#include "sewing/level/SewingManager.h"

namespace Brova {
namespace {

// Blocks both the needle and the tightening while a time-out window is open. Each continuing path
// must call `FreeThread`, or the level stays unplayable.
void HoldThread() {
    SewingManager::instance->BlockNeedle();
    SewingManager::instance->PreventTighting = true;
}

void FreeThread() {
    SewingManager::instance->UnblockNeedle();
    SewingManager::instance->PreventTighting = false;
}

}  // namespace

void GameManager::TryStartTimer() {
    // Once the countdown has been extended, it does not start again.
    if (!levelTimer || LevelsController().IsTimerExtended()) return;
    const GameConfig& config = *GameConfig::instance;
    const bool isBonus = LevelsController().isBonusLevel;
    // A bonus level is timed only when the index has changed, so restarting it brings no
    // countdown. A regular level is timed from index 1 on.
    const bool timed = isBonus ? config.varnekBonusSystem && levelChanged
                               : config.useLevelTimer && LevelIndex() > 0;
    if (!timed) return levelTimer->setEnabled(false);

    // Must precede `Reset`, which copies `maxTime` into the time left.
    if (isBonus) levelTimer->maxTime = float(config.bonusLevelInterruptionTime);
    levelTimer->Reset();
    levelTimer->Activate();
    // Removes the handler of an earlier start, so that the end is not handled twice.
    levelTimer->UnsubscriveTimerEnd(*this);
    levelTimer->SubscribeTimerEnd(
        *this, [this, isBonus] { isBonus ? OnBonusTimeOut() : OnRegularTimeOut(); });
}

void GameManager::OnBonusTimeOut() {
    HoldThread();
    // The level may be destroyed while the window is open, so the callback checks its reference
    // before using it.
    BrovaWindows::instance->ShowBonusInterruptionWindow([self = Ref(*this)] {
        if (self) self->OnBonusInterruptionClosed();
    });
}

void GameManager::OnBonusInterruptionClosed() {
    // Without a press on continue, the thread stays held.
    if (!Window::Get<BrovaBonusInterruptionWindow>()->ContinuePressed) return;
    FreeThread();
    BrovaRestartButton::instance->node().SetActive(true);
    *bonusLevelRvWatched = true;
    HCAnalyticsManager::BonusLevelRVWatched(LevelsController().currLevelType);
}

void GameManager::OnRegularTimeOut() {
    HoldThread();
    // Handed over before the window is shown, so it has the number of seconds to offer.
    Ref(Window::Get<BrovaTimeIsUpWindow>())->_secondsToAdd = levelTimer->secondsToAddForRv;
    BrovaWindows::instance->ShowTimeIsUpWindow([self = Ref(*this)] {
        if (self) self->OnTimeIsUpClosed();
    });
}

void GameManager::OnTimeIsUpClosed() {
    // No added seconds means a restart, which follows the interstitial; the thread stays held
    // until then.
    if (Window::Get<BrovaTimeIsUpWindow>()->AddedSeconds <= 0) {
        BrovaPalvoManager::instance()->InterstitialShow(DoRestart, AdPlacement::timer_restart_fs);
        return;
    }
    FreeThread();
    LevelsController().ExtendTimer();
    // The countdown is removed, not topped up, so this attempt goes on untimed.
    RemoveTimer();
}

void GameManager::RemoveTimer() {
    if (!levelTimer) return;
    levelTimer->Deactivate();
    // The member is emptied as the timer is destroyed, so later calls return at the check above.
    Destroy(*std::exchange(levelTimer, nullptr));
}

}  // namespace Brova
