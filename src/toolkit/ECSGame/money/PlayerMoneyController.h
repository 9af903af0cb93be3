#pragma once

#include <limits>
#include <string>

#include "toolkit/ECSGame/money/IncomeHistory.h"
#include "toolkit/ECSGame/money/PlayerController.h"

namespace VelmarTools::ECSGame {

class MoneySoakEffect;

/// All running income multipliers together.
struct IncomeMultiplierDuration {
    double multiplier = 1;
    float minTime = std::numeric_limits<float>::max();  ///< Seconds until the first one ends.

    bool isRunning() const { return minTime < std::numeric_limits<float>::max(); }
};

/// The player's money: earning, paying, timed multipliers, the income estimate, and rewards that
/// "soak" in, chunk by chunk, in step with a `MoneySoakEffect`.
class PlayerMoneyController : public Controller {
public:
    /// Set once the world is initialised.
    static inline Ref<PlayerMoneyController> instance;

    /// The payment, the amount before it, and the reason. Listeners must not change the money.
    using OnMoneySpent = Event<double, double, const std::string&>;
    OnMoneySpent onMoneySpent;

    static PlayerMoney GetData();
    double amount() const { return GetData().amount; }
    /// Per minute.
    double income() const { return GetData().income; }
    const IncomeHistory& currSessionHistory() const { return history_; }

    /// Adds `income` times `incomeMultiplier`. Only regular income counts for the estimate.
    virtual void AddMoney(double income, bool regular);
    /// Never refuses: the amount may become negative.
    virtual void PayMoney(double pay, const std::string& reason = {});
    /// An amount that is not above 0 becomes 1.
    virtual void DebugMultiply(double multiplier);

    /// It runs for `duration` seconds, also while the game is closed.
    virtual Entity AddMultiplier(double multiplier, float duration);
    /// A permanent boost.
    virtual double incomeAdditionalMultiplier() const { return 1; }
    /// Also removes the multipliers that have ended.
    IncomeMultiplierDuration GetIncomeMultiplierDuration();
    double GetDurableIncomeMultiplier() { return GetIncomeMultiplierDuration().multiplier; }
    double incomeMultiplier() {
        return incomeAdditionalMultiplier() * GetDurableIncomeMultiplier();
    }

    /// `additionalMultiplier` is what `income` has already been boosted by.
    void AddMoneySoaked(double income, double additionalMultiplier, CurrencyType currency);
    Ref<MoneySoakEffect> soakView() const;
    bool shouldSoak() const;

    void InitDefault() override;
    void CheckLoadedWorld() override { GetData(); }
    void OnInited() override;
    bool UpdatesAfter(const Controller& other) const override {
        return other.Is<PlayerController>();
    }

protected:
    PlayerMoneyController() = default;

    void SetStartMoney(double amount) { SetAmount(amount); }
    /// Seconds of income that the estimate looks at, and seconds between estimates.
    virtual float HistoryLength() const { return 30; }
    virtual float IncomeUpdateInterval() const { return 10; }

    void OnUpdate() override;

private:
    static void SetAmount(double amount);
    void UpdateIncome();
    void AdvanceSoaking(Entity entity);
    void PayChunk(Entity entity, MoneySoaking soaking);

    IncomeHistory history_;
};

}  // namespace VelmarTools::ECSGame
