/*
 * Decides when to ask for a rating and counts the showings. The count sits in a single RateUsData
 * component, which OnInited creates if there is none, and the other methods need it to exist.
 */
#include "services/rating/BrovaRateAppController.h"

#include <limits>

#include "game/GameConfig.h"
#include "game/levels/GameManager.h"
#include "services/rating/RateUsData.h"
#include "toolkit/ECSGame/data/ECSUtils.h"

namespace Brova {
namespace {

// Any count but 0 stops IsRateUsToShow, and StateAsShown never raises this one.
constexpr int never = -1;

void Modify(RefAction<RateUsData> auto change) {
    ECSUtils::ModifyComponent<RateUsData>(ECSUtils::GetSingleEntity<RateUsData>(), change);
}

}  // namespace

void BrovaRateAppController::InitDefault() {
    Controller::InitDefault();
    ECSUtils::CreateEntity(RateUsData{});
}

void BrovaRateAppController::OnInited() {
    Controller::OnInited();
    if (!ECSUtils::GetSingleEntity<RateUsData>(/*canBeNull=*/true)) InitDefault();
}

bool BrovaRateAppController::IsRateUsToShow() const {
    // With showAdsAfterLevel at 3, the prompt is due from level index 2. The 64-bit type keeps the
    // subtraction from overflowing.
    return ECSUtils::GetSingleComponentData<RateUsData>().showTimes == 0 &&
           GameManager::LevelIndex() >= std::int64_t(GameConfig::instance->showAdsAfterLevel) - 1;
}

bool BrovaRateAppController::TryShowRateUs() {
    if (!IsRateUsToShow()) return false;
    StateAsShown();
    return true;
}

void BrovaRateAppController::StateAsShown() {
    Modify([](RateUsData& data) {
        if (data.showTimes != never && data.showTimes < std::numeric_limits<int>::max()) {
            ++data.showTimes;
        }
    });
    // Raised even when the count stayed as it was.
    RateShown.Raise();
}

void BrovaRateAppController::NeverShowAgain() {
    Modify([](RateUsData& data) { data.showTimes = never; });
}

}  // namespace Brova
