#pragma once

#include "game/Prelude.h"
#include "toolkit/settings/BalanceSettings.h"

namespace Brova {

/// What a won level pays.
class BrovaMoneyConfig : public BalanceSettingsOf<BrovaMoneyConfig> {
public:
    int levelWinMoneyBase = 15;  ///< Not read.
    // By the number of stars.
    int levelWinMoney1 = 15;
    int levelWinMoney2 = 30;
    int levelWinMoney3 = 50;
    int levelWinMoneyCoef = 0;  ///< Not read.

    float levelWinX3Chance() const { return 0.25f; }

    /// Each level index adds its own 0 to 4 coins, and a bonus level pays five times the sum.
    int GetWinMoney(int levelInd, int starsCount, bool isSpecial) const;
};

}  // namespace Brova
