/*
 * Works out the coins for a won level from its stars, its index and whether it is special.
 */
#include "game/money/BrovaMoneyConfig.h"

#include <cstdlib>

#include "toolkit/numbers/Hashing.h"

namespace Brova {

int BrovaMoneyConfig::GetWinMoney(int levelInd, int starsCount, bool isSpecial) const {
    constexpr std::int64_t salt = 72144;
    // Any count other than 1 or 2 pays the third amount.
    const int base = starsCount == 1   ? levelWinMoney1
                     : starsCount == 2 ? levelWinMoney2
                                       : levelWinMoney3;
    // The remainder lies between -4 and 4, hence the `abs`. Two stars with an offset of 3 pay 33,
    // or 165 when special.
    const int offset = std::abs(std::int32_t(Utils::ToHash(levelInd + salt)) % 5);
    return TruncateToInt((double(base) + offset) * (isSpecial ? 5 : 1));
}

}  // namespace Brova
