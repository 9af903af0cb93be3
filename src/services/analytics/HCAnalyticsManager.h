#pragma once

#include <string>

#include "game/levels/LevelType.h"

/// Level events go to the publisher, all others to the analytics service as design events.
namespace Brova::HCAnalyticsManager {

/// `levelNumber` is `BrovaLevelsController::LevelNumber`.
void LevelStart(const std::string& levelNumber, bool isBonus);
/// Only a won level is reported.
void LevelFinish(const std::string& levelNumber, int winStarsCount, bool isBonus);

void TrackCustomEvent(const std::string& eventName);
void BonusLevelStart(LevelType levelType);
void BonusLevelRVWatched(LevelType levelType);
void BonusLevelFinished(LevelType levelType, bool afterRV);
void BuySkin(const std::string& skin);

}  // namespace Brova::HCAnalyticsManager
