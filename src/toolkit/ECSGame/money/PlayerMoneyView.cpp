/*
 * Runs the displayed income up each frame from the value last shown towards the one in the money
 * controller's data, with `ShowIncome` storing each result as the start for the next frame.
 */
#include "toolkit/ECSGame/money/PlayerMoneyView.h"

#include "engine/ui/Label.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"

namespace VelmarTools::ECSGame {

void PlayerMoneyView::OnCreate() {
    PlayerCurrencyView::OnCreate();
    instance = this;
}

void PlayerMoneyView::OnFrame() {
    PlayerCurrencyView::OnFrame();
    ShowIncome(RunUp(shownIncome_, PlayerMoneyController::GetData().income));
}

double PlayerMoneyView::realValue() const {
    return PlayerMoneyController::GetData().amount;
}

void PlayerMoneyView::Show(double shownValue, double shownIncome) {
    Show(shownValue);
    ShowIncome(shownIncome);
}

void PlayerMoneyView::ShowValue(double shownValue) {
    money->setText(ToShownMoney(shownValue, dollarSign));
}

void PlayerMoneyView::ShowIncome(double shownIncome) {
    shownIncome_ = shownIncome;
    // The label is optional; without it the value still advances, since it was stored above.
    if (income) income->setText("+" + ToShownMoney(shownIncome, dollarSign) + " /min");
}

}  // namespace VelmarTools::ECSGame
