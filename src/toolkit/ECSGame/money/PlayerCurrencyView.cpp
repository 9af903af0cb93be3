/*
 * Runs a shown amount towards the real one and writes it to a label. Each frame RunUp takes the
 * next step and Show remembers it, while ShowValue leaves the remembered value alone, so text
 * written through it lasts until the next frame's Show.
 */
#include "toolkit/ECSGame/money/PlayerCurrencyView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Label.h"
#include "toolkit/UI/tweens/TweenInTime.h"
#include "toolkit/haptics/Haptic.h"
#include "toolkit/numbers/MathUtils.h"
#include "toolkit/numbers/NumberTexts.h"
#include "toolkit/time/GameTime.h"

namespace VelmarTools::ECSGame {

std::string PlayerCurrencyView::ToShownMoney(double amount, bool dollarSign) {
    return Utils::ToShownMoney(amount, dollarSign);
}

void PlayerCurrencyView::Show(double shownValue) {
    shownValue_ = shownValue;
    ShowValue(shownValue);
}

void PlayerCurrencyView::ShowValue(double shownValue) {
    money->setText(ToShownMoney(shownValue, false));
}

void PlayerCurrencyView::Bump() {
    Haptic::Vibrate();
    moneyIcoTween->PlayOnce();
}

double PlayerCurrencyView::RunUp(double shown, double real) const {
    // A fall to 0 slows with the value that is left, and would never quite arrive.
    const double size = std::max({std::abs(shown), std::abs(real), 1.0});
    // Scaling by the larger value makes big and small changes equally quick: from 0 to 1000 at the
    // default speed of 10, the step is 10000 per second, which takes 0.1 seconds.
    return Utils::MoveTowards(shown, real, size * addSpeed * GameTime::deltaTime());
}

}  // namespace VelmarTools::ECSGame
