/*
 * Prices the money skins and draws the step by which progress skins advance, both from balance
 * settings.
 */
#include "rewards/skins/SkinFamilies.h"

#include <limits>

#include "toolkit/numbers/MathUtils.h"
#include "toolkit/numbers/RandomValues.h"

namespace Brova {
namespace {

[[noreturn]] void ThrowNoIds() {
    throw std::logic_error("Not implemented: money skins have indices, not ids");
}

}  // namespace

int BrovaMoneySkinController::GetSkinPrice(int unlockedSkinsCount) const {
    const BrovaMoneySkinConfig& config = *BrovaMoneySkinConfig::instance;
    // The price is priceBase * priceMul^(count - 1). With the defaults, one unlocked skin gives
    // 200 and three give 200 * 4 = 800.
    const std::int64_t price =
        std::int64_t(config.priceBase) * Utils::Pow(config.priceMul, unlockedSkinsCount - 1);
    // With the defaults, 25 unlocked skins would cost 3,355,443,200, which no longer fits an int,
    // so the price stays at 2,147,483,647.
    return int(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}

void BrovaMoneySkinController::Subscribe(Object&, SkinHandler) {
    ThrowNoIds();
}

void BrovaMoneySkinController::Unsubscribe(const Object&) {
    ThrowNoIds();
}

void BrovaMoneySkinController::InvokeSkinActivated(std::int64_t) {
    ThrowNoIds();
}

std::int64_t BrovaMoneySkinController::GetSkinId() {
    // No return is needed here, because the helper is marked as never returning.
    ThrowNoIds();
}

int BrovaProgressSkinController::GetPercentsPerLevel() {
    const BrovaProgressSkinConfig& config = *BrovaProgressSkinConfig::instance;
    return Utils::Random(config.percentsPerLevelMin, config.percentsPerLevelMax);
}

}  // namespace Brova
