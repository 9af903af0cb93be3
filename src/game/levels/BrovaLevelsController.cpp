/*
 * Ties the course of a level to the rest of the game: play, win, loss and restart run the base
 * controller's step first and then inform the game manager, analytics, listeners or the levels
 * view. It also prepares the saved bonus state when the world is ready, which the bonus level
 * choice reads later. The debug entry points switch levels from outside the normal flow and bring
 * the main menu back.
 */
#include "game/levels/BrovaLevelsController.h"

#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"
#include "game/money/BrovaMoneyConfig.h"
#include "game/windows/BrovaWindows.h"
#include "services/analytics/HCAnalyticsManager.h"

namespace Brova {

void BrovaLevelsController::CheckLoadedWorld() {
    LevelBasedController::CheckLoadedWorld();
    // The game never writes one; the menu would offer "Level -4".
    if (currLocationInd() < 0) ECSUtils::SetComponentData(e(), LocationsData{0});
}

void BrovaLevelsController::OnInited() {
    LevelBasedController::OnInited();
    // Added only when missing, so a saved count of accepted bonus levels is kept.
    if (!ECSUtils::HasComponent<BonusLevelIndexTag>(e())) {
        ECSUtils::AddComponent(e(), BonusLevelIndexTag{-1});
    }
    if (!ECSUtils::GetSingleEntity<BonusLevelPriority>(/*canBeNull=*/true)) {
        ECSUtils::CreateEntity(BonusLevelPriority{});
    }
    // SetBonusSequence reads the priority, so its entity has to exist by now. With a single type
    // in the list, a priority left in the save cannot change the order before it is cleared below.
    SetBonusSequence(std::vector{LevelType::Bonus_Harder});
    ClearPriority();
}

int BrovaLevelsController::GetRegularPrefabIndex(int offset) const {
    return GetPrefabInd(OffsetInd(currLocationInd(), offset));
}

std::string BrovaLevelsController::LevelNumber() const {
    // Widened so that adding 1 to the largest 32-bit index does not overflow.
    const std::int64_t index = currLocationInd();
    return isBonusLevel ? std::to_string(index) + "B" : std::to_string(index + 1);
}

int BrovaLevelsController::winStarsCount() const {
    return GameManager::instance->starsCount;
}

int BrovaLevelsController::levelWinMoney() const {
    return BrovaMoneyConfig::instance->GetWinMoney(currLocationInd(), winStarsCount(),
                                                   isBonusLevel);
}

bool BrovaLevelsController::SkipUsed() const {
    return GameManager::instance->skipUsed;
}

void BrovaLevelsController::Play() {
    LevelBasedController::Play();
    GameManager::instance->OnPlay();
    HCAnalyticsManager::LevelStart(LevelNumber(), isBonusLevel);
    // A bonus level sends this event in addition to the general one, not instead of it.
    if (isBonusLevel) HCAnalyticsManager::BonusLevelStart(currLevelType);
}

void BrovaLevelsController::OnWin() {
    LevelBasedController::OnWin();
    Won.Raise();
}

void BrovaLevelsController::OnLose() {
    LevelBasedController::OnLose();
    Lost.Raise();
}

void BrovaLevelsController::RestartLocation() {
    LevelBasedController::RestartLocation();
    // A restart is possible without a levels view, and then there is nothing to reset.
    if (BrovaLevelsView::instance) BrovaLevelsView::instance->Reset();
}

void BrovaLevelsController::StartLevel(BrovaLevelView& level, int levelIndex) {
    // The index is set before the template is shown, so it is already in force while the view puts
    // the level up.
    SetLocation(levelIndex);
    BrovaLevelsView::instance->ShowLocation(level);
}

void BrovaLevelsController::DebugChangeLocation(int index) {
    LevelBasedController::DebugChangeLocation(index);
    SetState(Level::State::inMenu);
    BrovaWindows::instance->ShowMainMenuWindow();
    BrovaWindows::instance->GoToNextLevel(/*isBonus=*/false);
}

void BrovaLevelsController::DebugChangeLocation(LevelType type, int index) {
    // Only a regular level moves the current index. A bonus level is shown while the index stays
    // where it was.
    if (type == LevelType::Regular) LevelBasedController::DebugChangeLocation(index);
    SetState(Level::State::inMenu);
    BrovaLevelsView::instance->CloseCurrentLevel();
    BrovaLevelsView::instance->ShowLocation(type, index);
    BrovaWindows::instance->ShowMainMenuWindow();
}

}  // namespace Brova
