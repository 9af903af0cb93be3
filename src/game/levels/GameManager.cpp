/*
 * Takes one level from its first frame to its win or loss. `OnFirstFrame` compares the level index
 * with the last one and sets up ads, music and the tutorial; `OnPlay` starts the clock, the
 * countdown and the timed offers. The win sequence or the result stops the offers and the
 * countdown again. `DoLoseOrWin` then decides by `starsCount`, so the stars must be set before it,
 * and `LevelCompleted` must have run for a time to reach the leaderboard.
 */
#include "game/levels/GameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/audio/BrovaMusicManager.h"
#include "game/audio/BrovaSoundManager.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/levels/BrovaLevelView.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/LevelTimer.h"
#include "game/money/BrovaMoneyView.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/widgets/SimpleTutorial.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/quests/QuestEventsManager.h"
#include "services/ads/BrovaPalvoManager.h"
#include "services/analytics/HCAnalyticsManager.h"
#include "services/leaderboards/LeaderBoard.h"
#include "sewing/buttons/BrovaPopupHintButton.h"
#include "sewing/buttons/BrovaSkipLevelButton.h"
#include "sewing/buttons/CornerButtons.h"
#include "sewing/hints/BrovaTipsCountController.h"
#include "sewing/hints/SewingAutotightButton.h"
#include "sewing/level/SewingManager.h"
#include "toolkit/input/TouchesManager.h"

namespace Brova {
namespace {

const GameConfig& Config() {
    return *GameConfig::instance;
}

bool HintWasUsed() {
    return BrovaRoot::instance->tipsCount->TipUsedOnThisLevel;
}

/// Null while it is switched off.
Ref<ClientLevelSystem> Chooser() {
    return Config().useClientLevelSystem ? ClientLevelSystem::instance : nullptr;
}

void HideTutorial() {
    SimpleTutorial::Show(false, /*instant=*/true);
}

}  // namespace

BrovaLevelsController& GameManager::LevelsController() {
    return *BrovaRoot::instance->levels;
}

int GameManager::LevelIndex() {
    return LevelsController().currLocationInd();
}

float GameManager::SkipLevelDelay() {
    return float(Config().showSkipLevelAfterSeconds);
}

std::string GameManager::LevelName() const {
    return node().Get<BrovaLevelView>().actualPrefabName;
}

void GameManager::OnCreate() {
    BehaviourHasInstance::OnCreate();
    levelTimer = node().Find<LevelTimer>();
}

void GameManager::OnFirstFrame() {
    const int index = LevelIndex();
    // Stores the new index and compares it with the old one. The stored value starts at -1, so the
    // first level of a run counts as changed, while restarting level 4 swaps 4 for 4 and gives
    // false.
    levelChanged = std::exchange(*LastLevelIndex, index) != index;
    // A restart skips this block, so a video watched for the bonus level still counts after it.
    if (levelChanged) {
        *bonusLevelRvWatched = false;
        QuestEventsManager::instance->NewLevelLoaded.Raise();
    }

    if (SewingAutotightButton::instance) SewingAutotightButton::instance->UpdateState();
    SewingManager::instance->WinSequenceStarted.Subscribe(*this,
                                                          &GameManager::OnWinSequenceStarted);
    TouchesManager::instance().worldCamera = camera;
    BrovaWindows::instance->OnGameManagerInitialized();

    BrovaPalvoManager& ads = *BrovaPalvoManager::instance();
    // The limits are inclusive: with `showAdsAfterLevel` at 3, index 3 is the first with ads.
    if (index >= Config().showAdsAfterLevel) ads.TryActivateFSAds();
    if (index >= Config().showBannerAfterLevel) ads.TryActivateBanner();
    if (BrovaMusicManager::instance) BrovaMusicManager::instance->PlayNext();
    SimpleTutorial::Show(true, /*instant=*/true);
}

void GameManager::OnPlay() {
    HideTutorial();
    ShowLevelName();
    // Exactly one of the two buttons is shown: home once the chooser has a completed level,
    // settings until then.
    const bool leadsHome = Chooser() && Chooser()->CompletedLevelsCount() > 0;
    BrovaSettingsButton::Show(!leadsHome);
    BrovaHomeButton::Show(leadsHome);
    Log::Info("---Game Manager PlayPressed");
    BrovaMoneyView::SetVisible(false);
    StartOffers();
    TryStartTimer();
    PlayPressed.Raise();
    // The clock starts here, so the time spent before pressing play is not part of the level's
    // time.
    BeginLevel();
}

void GameManager::BeginLevel() {
    startTime = GameTime::time();
}

void GameManager::ShowLevelName() {
    const bool shown = LevelsController().isBonusLevel && Config().varnekBonusSystem;
    // Called with false as well, which hides a name left over from an earlier level.
    LevelNameID::Show(shown);
    if (!shown || !LevelNameID::instance) return;
    const LevelSlot bonus = LevelsController().GetBonusLevelPrefabIndex(0);
    // Indices count from 0 and the shown numbers from 1, so index 0 reads as level 1.
    LevelNameID::instance->SetLevel(bonus.type, bonus.index + 1);
}

void GameManager::StartOffers() {
    // Below the ad limit, or once a tip has been used on this level, neither the skip button nor
    // the hints are offered.
    if (LevelIndex() < Config().showAdsAfterLevel || HintWasUsed()) return;
    skipLevelRoutine = StartRoutine(OfferSkip());
    // Chain levels get the skip offer but no popup hints.
    if (!IsChain(LevelsController().currLevelType) && Config().showHints && Config().popupHints) {
        pupupHintRoutine = StartRoutine(OfferHints());
    }
}

Task<> GameManager::OfferSkip() {
    co_await Seconds(SkipLevelDelay());
    BrovaSkipLevelButton::instance->Show();
}

Task<> GameManager::OfferHints() {
    constexpr int delayAfterRestart = 10;
    // A level that was just restarted waits a fixed 10 seconds instead of the configured delay.
    co_await Seconds(float(levelChanged ? Config().popupHintStartDelay : delayAfterRestart));
    do {
        BrovaPopupHintButton::instance->ShowUsed(false);
        // The wait covers the popup's own duration too: with an interval of 30 and a duration of
        // 5, it is asked for every 35 seconds. The tip is checked after each wait, so using one
        // ends the loop before the next popup.
        co_await Seconds(float(Config().popupHintInterval + Config().popupHintDuration));
    } while (!HintWasUsed());
}

// Runs more than once on the usual way to a win, from the win sequence and again from `DoWin`.
// `RemoveTimer` does nothing the second time.
void GameManager::StopOffersAndTimer() {
    skipLevelRoutine.Stop();
    pupupHintRoutine.Stop();
    RemoveTimer();
}

void GameManager::OnWinSequenceStarted() {
    BrovaWindows::CoreGameView().Show(false);
    StopOffersAndTimer();
    WinSequenceStarted.Raise();
}

void GameManager::Restart() {
    LevelsController().RestartLocation();
}

void GameManager::DoRestart() {
    HideTutorial();
    LevelNameID::Show(false);
    BrovaWindows::instance->OnRestartPressed();
}

void GameManager::Pause() {
    // The level's countdown runs on scaled time, so it stands still as well.
    Time::setTimeScale(0);
}

void GameManager::UnPause() {
    Time::setTimeScale(1);
}

void GameManager::SetStarsByTornParts(int tornParts) {
    constexpr int maxStars = 3;
    // Each torn part costs a star: 0 torn gives 3, 2 give 1, and 5 give -2, which is clamped to 1,
    // or to 0 when the config allows it. Only 0 makes `DoLoseOrWin` lose by itself.
    starsCount = std::clamp(maxStars - tornParts, Config().canGet0Stars ? 0 : 1, maxStars);
}

void GameManager::LevelCompleted() {
    // Taken at the last stitch, so the win delay that follows does not lengthen the result.
    completedAfter_ = GameTime::time() - startTime;
}

void GameManager::PostLevelTime() {
    // `completedAfter_` stays empty until `LevelCompleted` has run, so a level won without it
    // posts no time.
    if (!Config().useLeaderboards || !completedAfter_ || skipUsed) return;
    // Fractions are dropped: 41.9 seconds are posted as 41.
    LeaderBoard::instance->SubmitLevelTime(LevelName(), TruncateToInt(*completedAfter_));
}

void GameManager::DoLoseOrWin(bool forceWin, bool forceLose) {
    HideTutorial();
    LevelNameID::Show(false);
    // Reported before the win or loss is handled, since showing another level can overwrite both
    // the bonus flag and the type.
    if (LevelsController().isBonusLevel) {
        HCAnalyticsManager::BonusLevelFinished(LevelsController().currLevelType,
                                               *bonusLevelRvWatched);
    }
    if (BrovaMusicManager::instance) BrovaMusicManager::instance->Stop();

    // `forceLose` is tested first and so overrides any number of stars.
    if (starsCount == 0 || forceLose) {
        DoLose();
    } else if (starsCount > 0 || forceWin) {
        DoWin();
    }
}

void GameManager::DoWin() {
    // A star chain comes here without a win sequence, and its countdown would end over the window.
    StopOffersAndTimer();
    LevelNameID::Show(false);
    HideTutorial();
    BonusBorders::Show(false);
    BrovaMoneyView::SetVisible(true);
    PostLevelTime();
    LevelsController().DoWin();
    PlaySound(SoundPlacement::WinLevel);
    HideTutorial();
    // `actualPrefab` is set when a level is shown from a given template, not by list and index.
    // Such a win leaves the chooser's progress alone.
    const bool isFromCloset = bool(node().Get<BrovaLevelView>().actualPrefab);
    if (Chooser() && !isFromCloset) Chooser()->LevelComplete(LevelName(), LevelIndex(), starsCount);
    // Anything added below this return is skipped when quests are off.
    if (!Config().useQuests) return;
    // The event for this difficulty may be null, hence the check.
    if (Event<>* won = QuestEventsManager::instance->LevelComplite(TypeLevels(difficulity)))
        won->Raise();
}

void GameManager::DoLose() {
    // A countdown left running could end after the loss and open its window.
    StopOffersAndTimer();
    BrovaMoneyView::SetVisible(false);
    LevelsController().DoLose();
}

}  // namespace Brova
