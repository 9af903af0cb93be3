/*
 * Builds analytics events and sends them off: level starts and finishes to the publisher's SDK,
 * everything else through TrackCustomEvent to the analytics service. No state is kept, so pairing
 * a start with its finish is up to the callers.
 */
#include "services/analytics/HCAnalyticsManager.h"

#include <fmt/format.h>

#include "game/Prelude.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/publisher/PublisherSdk.h"
#include "toolkit/collections/Enums.h"

namespace Brova::HCAnalyticsManager {

void LevelStart(const std::string& levelNumber, bool isBonus) {
    Platform::PublisherSdk::current().OnGameStarted(levelNumber, {{"isBonus", isBonus}});
}

void LevelFinish(const std::string& levelNumber, int winStarsCount, bool isBonus) {
    // The stars are passed as a float: three stars go out as 3.0.
    Platform::PublisherSdk::current().OnGameFinished(/*complete=*/true, float(winStarsCount),
                                                     levelNumber, {{"isBonus", isBonus}});
}

void TrackCustomEvent(const std::string& eventName) {
    Platform::AnalyticsService::current().SendDesignEvent(eventName);
}

void BonusLevelStart(LevelType levelType) {
    // The event contains the enumerator's name, so renaming a LevelType value also renames its
    // events.
    TrackCustomEvent(fmt::format("BonusLevel:{0}_start", Utils::EnumName(levelType)));
}

void BonusLevelRVWatched(LevelType levelType) {
    TrackCustomEvent(fmt::format("BonusLevel:{0}_rvWatched", Utils::EnumName(levelType)));
}

void BonusLevelFinished(LevelType levelType, bool afterRV) {
    const std::string type = Utils::EnumName(levelType);
    // The suffix splits finishes into two separate events, by whether a rewarded video came
    // before.
    TrackCustomEvent(afterRV ? fmt::format("BonusLevel:{0}_finished_afterRv", type)
                             : fmt::format("BonusLevel:{0}_finished_beforeRv", type));
}

void BuySkin(const std::string& skin) {
    TrackCustomEvent("BuySkin:" + skin);
}

}  // namespace Brova::HCAnalyticsManager
