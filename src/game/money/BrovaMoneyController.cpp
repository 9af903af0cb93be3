/*
 * Puts whole-coin reading and change events on top of the base controller, which keeps the amount
 * as a double. Each change goes to the base first, so that the event carries the new total and not
 * the income or the price.
 */
#include "game/money/BrovaMoneyController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brova {

int BrovaMoneyController::amount() const {
    // Narrowing a double beyond the range of a float is undefined, so it is clamped first.
    constexpr double limit = std::numeric_limits<float>::max();
    return RoundToInt(float(std::clamp(PlayerMoneyController::amount(), -limit, limit)));
}

void BrovaMoneyController::InitDefault() {
    PlayerMoneyController::InitDefault();
    SetStartMoney(0);
}

void BrovaMoneyController::OnInited() {
    // The base runs first, so the check sees the amount it leaves. Infinity and NaN both restart
    // at 0.
    PlayerMoneyController::OnInited();
    // The game never writes these, and no coin earned from now on would count.
    if (!std::isfinite(PlayerMoneyController::amount())) SetStartMoney(0);
}

void BrovaMoneyController::AddMoney(double income, bool regular) {
    PlayerMoneyController::AddMoney(income, regular);
    AmountChanged.Raise(amount());
}

void BrovaMoneyController::PayMoney(double pay, const std::string& reason) {
    PlayerMoneyController::PayMoney(pay, reason);
    AmountChanged.Raise(amount());
}

void BrovaMoneyController::DebugMultiply(double multiplier) {
    PlayerMoneyController::DebugMultiply(multiplier);
    AmountChanged.Raise(amount());
}

}  // namespace Brova
