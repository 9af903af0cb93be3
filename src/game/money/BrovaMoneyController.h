#pragma once

#include "engine/core/Event.h"
#include "game/Prelude.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"

namespace Brova {

/// The player's money as whole coins.
class BrovaMoneyController : public PlayerMoneyController {
public:
    /// Gives the new amount.
    Event<int> AmountChanged;

    /// Rounded half to even, and held within the range of an int. A damaged amount counts as 0.
    int amount() const;

    void AddMoney(double income, bool regular) override;
    void PayMoney(double pay, const std::string& reason = {}) override;
    void DebugMultiply(double multiplier) override;

    void InitDefault() override;
    void OnInited() override;

protected:
    /// This game has no income rate, and nothing soaks in.
    void OnUpdate() override {}
};

}  // namespace Brova
