#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/Prelude.h"
#include "game/levels/BonusLevelComponents.h"
#include "toolkit/ECSGame/levels/LevelBasedController.h"

namespace Brova {

class BrovaLevelView;

/// An entry of one of the level lists.
struct LevelSlot {
    LevelType type = LevelType::Regular;
    int index = -1;

    bool operator==(const LevelSlot&) const = default;
};

/// Starts and ends levels, and decides when a bonus level is due and which one it is. Of the bonus
/// levels only the count of those accepted is saved: a launch always starts on a regular level.
class BrovaLevelsController : public LevelBasedController {
public:
    Event<> Won;
    Event<> Lost;

    bool isBonusLevel = false;
    LevelType currLevelType = LevelType::Regular;
    /// The bonus types take turns in this order.
    std::vector<LevelType> bonusTypeSequence;
    int BonusLocationsCount = 0;
    int LastTimerExtensionUsedOnLevel = -1;

    void SetBonusSequence(std::vector<LevelType> sequence);
    /// By the names of the remote settings, in any letter case. Others are logged and skipped.
    void SetBonusSequence(const std::vector<std::string>& names);

    /// Whether a bonus level is due `offset` levels from the current one.
    bool IsBonusLevelToShow(int offset) const;
    bool BonusLevelToOffer() const { return IsBonusLevelToShow(0); }
    /// For these two, offset 0 is the bonus level accepted last and 1 the next to be offered.
    int GetBonusLevelIndex(int offset) const;
    /// The default slot when there is no such level.
    LevelSlot GetBonusLevelPrefabIndex(int offset) const;
    void IncrementBonusLevelIndex();
    int GetRegularPrefabIndex(int offset) const;

    /// With a priority, that type's levels all come first. It lasts until the next launch.
    void TrySetBonusPriority();
    void ForceSetPriority(LevelType type);

    /// What analytics calls the current level: "1" for index 0, and "4B" for a bonus level at 4.
    std::string LevelNumber() const;
    int winStarsCount() const override;
    int levelWinMoney() const override;
    bool SkipUsed() const;

    void ExtendTimer() { LastTimerExtensionUsedOnLevel = currLocationInd(); }
    bool IsTimerExtended() const { return LastTimerExtensionUsedOnLevel == currLocationInd(); }

    void Play() override;
    void RestartLocation() override;
    /// Shows exactly this template, as the level with that index.
    void StartLevel(BrovaLevelView& level, int levelIndex);
    void DebugChangeLocation(int index) override;
    void DebugChangeLocation(LevelType type, int index);

    void CheckLoadedWorld() override;
    void OnInited() override;

protected:
    /// Levels end only through their `GameManager`.
    WinLose CheckWinLose() override { return {}; }
    void OnWin() override;
    void OnLose() override;

private:
    static BonusLevelPriority priority();
    static void ClearPriority();
    LevelSlot BonusLevelInTurns(int number) const;
    LevelSlot BonusLevelTypeByType(int number) const;
};

}  // namespace Brova
