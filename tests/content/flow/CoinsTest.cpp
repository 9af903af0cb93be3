/*
 * Checks how many coins a win pays, how the stored amount turns into a whole number, and how the
 * coin burst pays its sum in shares. The stored amount is a floating-point number that the game
 * shows as an int. A burst adds to that same amount over time, so its tests wait in game time
 * before they compare totals.
 */
#include <gmock/gmock.h>
#include <limits>

#include "game/BrovaRoot.h"
#include "game/money/BrovaMoneyConfig.h"
#include "game/money/BrovaMoneyController.h"
#include "game/money/BrovaMoneySoakEffect.h"
#include "support/game/GameDriver.h"

namespace Brova {
namespace {

using Testing::GameDriver;

// Writes the component directly, past the money controller, so that amounts beyond the range of an
// int can be stored.
void StoreAmount(double amount) {
    ECSUtils::ModifyComponent<PlayerMoney>(ECSUtils::GetSingleEntity<PlayerMoney>(),
                                           [&](PlayerMoney& money) { money.amount = amount; });
}

TEST(Coins, TheRewardFollowsStarsIndexAndLevelType) {
    const BrovaMoneyConfig config;
    // The extra coins depend on the index: index 0 pays 15 + 4 = 19 and index 6 pays 15 + 1 = 16.
    for (int index = 0; const int offset : {4, 4, 3, 3, 2, 2, 1, 1, 3, 3, 2, 2}) {
        EXPECT_EQ(config.GetWinMoney(index++, 1, false), 15 + offset);
    }
    EXPECT_EQ(config.GetWinMoney(0, 2, false), 34);
    EXPECT_EQ(config.GetWinMoney(0, 3, true), 270);
}

TEST(Coins, TheWholeAmountRoundsToEvenAndSaturates) {
    GameDriver game;
    using Limits = std::numeric_limits<int>;
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Amounts beyond an int stop
    // at its limits, and not-a-number counts as 0.
    for (const auto& [stored, whole] : {std::pair{2.5, 2},
                                        {3.5, 4},
                                        {1e300, Limits::max()},
                                        {-1e12, Limits::min()},
                                        {std::nan(""), 0}}) {
        StoreAmount(stored);
        EXPECT_EQ(game.coins(), whole) << stored;
    }
    // The last amount stored was not-a-number, and adding 5 to that would give not-a-number again.
    // After the relaunch the sum has to start from 0.
    game.Relaunch();
    BrovaRoot::instance->money->AddMoney(5, true);
    EXPECT_EQ(game.coins(), 5);
}

TEST(CoinBurst, EachCoinBringsItsShareAsItLands) {
    GameDriver game;
    BrovaMoneySoakEffect& burst = *BrovaMoneySoakEffect::instance;
    std::vector<int> amounts;
    int finishes = 0;
    BrovaRoot::instance->money->AmountChanged.Subscribe(burst,
                                                        [&](int n) { amounts.push_back(n); });
    burst.Finished.Subscribe(burst, [&] { ++finishes; });

    burst.Explode(100);
    game.Wait(1.3f);
    EXPECT_EQ(game.coins(), 0);
    game.Wait(1.3f);
    // The listener gets the new total each time. Fourteen coins bring 7 each, which makes 98, and
    // the fifteenth brings the 2 that are left.
    EXPECT_EQ(amounts, (std::vector{7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 98, 100}));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(burst.node().active());
}

TEST(CoinBurst, ANewBurstFirstPaysWhatTheRunningOneOwes) {
    GameDriver game;
    BrovaMoneySoakEffect& burst = *BrovaMoneySoakEffect::instance;
    burst.Explode(100);
    // Stops the first burst midway, with part of its 100 paid and the rest owed. The next burst
    // must settle that rest at once and pay its own 10 as its coins land.
    game.Await("some coins", [&] { return burst.coinsReached >= 2; });
    burst.Explode(10);
    EXPECT_EQ(game.coins(), 100);
    game.Wait(3);
    EXPECT_EQ(game.coins(), 110);
    // The count starts afresh with each burst, and even a sum of 10 is carried by fifteen coins.
    EXPECT_EQ(burst.coinsReached, 15);
}

}  // namespace
}  // namespace Brova
