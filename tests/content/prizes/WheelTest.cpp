/*
 * Checks the prize wheel from the angle it stops at to the coins or skin that are paid. Some tests
 * turn the wheel by a chosen angle, some let it draw its own, and others go through the buttons as
 * a player would. The later ones interrupt a spin by leaving the game, since a prize is settled
 * when the spin begins and must be paid exactly once however the spin ends.
 */
#include <set>

#include "content/prizes/PrizeDriver.h"
#include "rewards/roulette/RouletteComponents.h"
#include "rewards/roulette/RouletteController.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// Opens the wheel before each test. A test that relaunches has to open it again and keep the new
// window before using it.
class Wheel : public testing::Test {
protected:
    Wheel() {
        game.JumpToLevel(4);
        window = game.OpenWheel();
    }

    PrizeDriver game;
    Ref<BrovaRouletteWindow> window;
};

// The 361 whole angles split as follows: segment 0 takes 0 to 60 and also 360, which is 62, the
// next four take 60 each, as 61 to 120, and the last takes 301 to 359, which is 59.
TEST_F(Wheel, EveryAngleWinsAndABoundaryGoesToTheEarlierSegment) {
    Roulette& wheel = *window->_roulette;
    std::vector<int> wins(6);
    // Drops the window's own handlers, so that hundreds of spins neither pay nor disturb the
    // screen.
    wheel.SpinFinished.Clear();
    wheel.SpinFinished.Subscribe(
        wheel, [&](float angle) { ++wins.at(window->_rouletteRewards->SegmentAt(angle)); });
    for (int angle = 0; angle <= 360; ++angle) {
        // 1800 is five full turns and leaves the final angle unchanged.
        wheel.Spin(float(1800 + angle), 0.01f);
        game.Step(3);
    }
    EXPECT_THAT(wins, ElementsAre(62, 60, 60, 60, 60, 59));
}

TEST_F(Wheel, OnlyAPaidSpinReachesTheLastTwoSegments) {
    const auto segmentsOf = [this](bool free) {
        std::set<int> segments;
        for (int i = 0; i < 300; ++i) {
            window->_roulette->Spin(free);
            // The target angle is known as soon as the spin starts, so no spin has to be played
            // out.
            segments.insert(window->_rouletteRewards->SegmentAt(window->_roulette->desiredAngle));
        }
        return segments;
    };
    EXPECT_THAT(segmentsOf(true), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(segmentsOf(false), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(Wheel, ThePrizeUnderThePointerIsTheOnePaid) {
    for (int segment = 0; segment < 5; ++segment) {
        const int before = game.coins();
        // 25 degrees into the segment keeps clear of both boundaries: for segment 2 the wheel
        // stops at 1945, which is 145 and lies within 121 to 180.
        window->_roulette->Spin(float(1800 + 60 * segment + 25), 0.5f);
        game.Wait(5);
        const auto& items = window->_rouletteRewards->items();
        // The item that stands most upright is the one at the top, so the prize is found from the
        // picture and not from SegmentAt.
        const auto top = std::ranges::max(items, {}, [](auto item) { return item->node().up().y; });
        EXPECT_EQ(std::to_string(game.coins() - before), top->_text->text());
    }
}

TEST_F(Wheel, TheJackpotGivesEachHandOnceAndThenCoins) {
    for (const SkinConfig& hand : Content::SkinsLockedBy(SkinLockType::Roulette)) {
        window->DebugJackpotSpin();
        game.WaitForPrize();
        EXPECT_EQ(window->ReceivedSkin, hand);
        game.JumpToLevel(4);
        game.OpenWheel();
    }
    // With every hand given, the jackpot pays 500 coins and the wheel stays open.
    window->DebugJackpotSpin();
    game.Wait(10);
    EXPECT_TRUE(window->shown());
    EXPECT_EQ(game.coins(), 500);
}

TEST_F(Wheel, APrizeIsPaidOnceWhenTheGameIsLeftBeforeTheWheelStops) {
    // A free spin always stops on coins.
    const auto spinForFree = [&] {
        game.Press("Free spin");
        game.Wait(1);
        // Works out the prize while the wheel is still turning, from the angle where it will stop.
        const RouletteRewards& rewards = *window->_rouletteRewards;
        const auto& prize = rewards.items().at(rewards.SegmentAt(window->_roulette->finalAngle()));
        return prize.As<RouletteItemView_Coins>()->count;
    };
    const int first = spinForFree();
    // Going to the background pays at once. The wheel then stops as usual and must not pay a
    // second time.
    game.VisitBackground();
    EXPECT_EQ(game.coins(), first);
    game.WaitForPrize();
    game.Wait(3);  // As long as a burst of coins would fly.
    EXPECT_EQ(game.coins(), first);

    game.KillAndRelaunch();  // From the save made on the way to the background.
    EXPECT_EQ(game.coins(), first);
    EXPECT_FALSE(BrovaRoot::instance->roulette->FreeSpinAvailable());
    // A day later the free spin is available again.
    game.now += std::chrono::hours(24);
    window = game.OpenWheel();
    const int second = spinForFree();
    game.Relaunch();
    EXPECT_EQ(game.coins(), first + second);

    // Taken before the spin, because the jackpot gives the first hand still locked.
    const SkinConfig hand = Content::SkinsLockedBy(SkinLockType::Roulette).front();
    window = game.OpenWheel();
    window->DebugJackpotSpin();
    game.Wait(1);
    game.Relaunch();
    EXPECT_TRUE(IsOwned(hand));
    EXPECT_EQ(game.coins(), first + second);
    EXPECT_FALSE(BrovaRoot::instance->roulette->FreeSpinAvailable());
}

TEST_F(Wheel, AnUnwatchedVideoSpinsNothingAndFreesTheButtons) {
    BrovaRoot::instance->roulette->DebugFreeSpinTime();
    game.Press("Spin");
    game.CloseAd();
    EXPECT_TRUE(game.CanPress("No thanks"));
    // Long enough for a spin to have ended and paid, had the closed video started one.
    game.Wait(15);
    EXPECT_EQ(game.coins(), 0);
    EXPECT_TRUE(game.CanPress("Free spin"));
}

TEST_F(Wheel, AWildTimeStampDoesNotWrapAround) {
    const RouletteController& roulette = *BrovaRoot::instance->roulette;
    // Plain subtraction from the current time would overflow at these two extremes. The lowest
    // stamp has to count as long past and the highest as still to come.
    ECSUtils::SetComponentData(roulette.entity(), TimeStamp{INT64_MIN});
    EXPECT_TRUE(roulette.FreeSpinAvailable());
    ECSUtils::SetComponentData(roulette.entity(), TimeStamp{INT64_MAX});
    EXPECT_FALSE(roulette.FreeSpinAvailable());
}

}  // namespace
}  // namespace Testing
