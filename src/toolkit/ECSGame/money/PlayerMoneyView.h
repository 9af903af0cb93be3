/*
 * Declares a counter that extends a currency counter with a second figure, the income, which has
 * its own run-up.
 */
#pragma once

#include "toolkit/ECSGame/money/PlayerCurrencyView.h"

namespace VelmarTools::ECSGame {

/// The counter of the player's money and income.
class PlayerMoneyView : public PlayerCurrencyView {
public:
    static inline Ref<PlayerMoneyView> instance;

    Ref<Label> income;  ///< Optional.
    bool dollarSign = true;

    double realValue() const override;
    using PlayerCurrencyView::Show;
    void Show(double shownValue, double shownIncome);
    void ShowValue(double shownValue) override;
    virtual void ShowIncome(double shownIncome);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // The income now on display, from which the next frame's run-up starts.
    double shownIncome_ = 0;
};

}  // namespace VelmarTools::ECSGame
