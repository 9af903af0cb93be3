#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace Engine {
class Label;
}
namespace VelmarTools::UI {
class TweenInTime;
}

namespace VelmarTools::ECSGame {

/// A counter whose shown value runs after the real one.
class PlayerCurrencyView : public Component {
public:
    /// The one created last.
    static inline Ref<PlayerCurrencyView> instance;

    Ref<Label> money;
    float addSpeed = 10;  ///< Multiples of the value per game second.
    /// Bumps the coin icon, whose node is also where flying coins aim.
    Ref<TweenInTime> moneyIcoTween;

    static std::string ToShownMoney(double amount, bool dollarSign);

    virtual double realValue() const = 0;
    /// Jumps to a value.
    void Show(double shownValue);
    /// Only writes the label.
    virtual void ShowValue(double shownValue);
    virtual void Bump();

protected:
    /// One frame's move of a shown value.
    double RunUp(double shown, double real) const;

    void OnCreate() override { instance = this; }
    void OnFrame() override { Show(RunUp(shownValue_, realValue())); }

private:
    double shownValue_ = 0;
};

/// The counter of a second currency, which no controller keeps.
class HardCurrencyView : public PlayerCurrencyView {
public:
    Ref<TweenInTime> notEnoughTween;

    double realValue() const override { return -1; }
};

}  // namespace VelmarTools::ECSGame
