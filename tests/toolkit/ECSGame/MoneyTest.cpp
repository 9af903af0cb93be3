/*
 * Checks the balance, the income estimate and the multipliers, and then the views that show them
 * and the coins that carry a reward to the counter. Tests that need views pass BuildHud to the
 * StateDriver; the others use the controller alone. In the soaking tests a reward is first held
 * back, then added to the balance in chunks as coins land, and each landing also bumps the
 * counter.
 */
#include "StateDriver.h"
#include "engine/ui/Ui.h"
#include "toolkit/ECSGame/money/IncomeMultiplierView.h"
#include "toolkit/ECSGame/money/MoneySoakEffect.h"
#include "toolkit/UI/tweens/LoopingTweens.h"

namespace VelmarTools::ECSGame {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;

// Notes the game time of each bump before doing the real one, so a test can compare bumps with
// payments.
struct Counter : PlayerMoneyView {
    std::vector<float> bumpTimes;

    void Bump() override {
        bumpTimes.push_back(GameTime::time());
        PlayerMoneyView::Bump();
    }
};

void BuildHud(Node& scene, SampleRoot&) {
    Node& hud = Canvas::Create("Hud", 0, &scene).node();
    auto& counter = hud.Add<Counter>();
    counter.money = CreateUi<Label>(hud, "Money");
    counter.income = CreateUi<Label>(hud, "Income");
    counter.moneyIcoTween = CreateUi<TweenScale>(hud, "Coin", {90, 90}, {300, 800});

    auto& boost = hud.Add<IncomeMultiplierView>();
    boost.activeParent = CreateRect(hud, "Boost").node();
    boost.multiplierLabel = CreateUi<Label>(*boost.activeParent, "Multiplier");
    boost.remainingTime = CreateUi<Label>(*boost.activeParent, "Time");

    auto& effect = hud.Add<MoneySoakEffect>();
    effect.parent = CreateRect(hud, "Soak").node();
    effect.bonusParent = CreateRect(*effect.parent, "Bonus").node();
    effect.particleSystem = effect.parent->Add<ParticleEmitter>();
    // One burst of 15 coins, which is why the reward below arrives in 15 chunks.
    effect.particleSystem->bursts = {{.count = 15}};
    effect.particleSystem->speed = {300, 900};
}

// Dereferences without a check, so it may be called only in a game set up with BuildHud, and not
// after the counter is destroyed.
Counter& counter() {
    return *PlayerMoneyView::instance.As<Counter>();
}

TEST(Money, PaysWithoutCheckingAndTellsFirst) {
    StateDriver game;
    SampleMoney& money = game.money();
    money.AddMoney(100, false);
    std::string told;
    money.onMoneySpent.Subscribe(money, [&](double pay, double before, const std::string& reason) {
        told = fmt::format("{} of {} ({}) for {}", pay, before, money.amount(), reason);
    });
    money.PayMoney(150, "hat");
    // The listener still reads a balance of 100, so it is told before the money is taken. Nothing
    // refuses the payment, and the balance ends at -50.
    EXPECT_EQ(told, "150 of 100 (100) for hat");
    EXPECT_EQ(money.amount(), -50);

    // Plain multiplication would turn -50 into -5000. The expected 10 means that a negative
    // balance is first brought to a positive one.
    money.DebugMultiply(10);
    money.DebugMultiply(10);
    EXPECT_EQ(money.amount(), 10);
}

TEST(Money, MultipliersStackAndRunOutWhileTheGameIsClosed) {
    StateDriver game(BuildHud);
    game.money().AddMultiplier(2, 8);
    game.money().AddMultiplier(3, 5.5f);
    game.money().AddMoney(10, false);
    EXPECT_EQ(game.money().amount(), 60);
    game.Step(3);
    EXPECT_TRUE(game.Sees("x6"));
    // The time shown belongs to the multiplier that ends first, the one with 5.5 seconds, not the
    // one with 8.
    EXPECT_TRUE(game.Sees("(5 s)"));

    // Six seconds away use up the 5.5 second multiplier and leave the other about 2 seconds, so
    // waiting 3 more ends it and removes its entity.
    game.Relaunch(6s);
    EXPECT_EQ(game.money().incomeMultiplier(), 2);
    game.Wait(3);
    EXPECT_FALSE(game.Sees("Boost"));
    EXPECT_TRUE(ECSUtils::GetAllEntitiesWith<IncomeMultiplier>().empty());
}

TEST(Money, EstimatesIncomeFromAHistoryThatStaysShort) {
    StateDriver game;
    game.money().AddMoney(300, false);
    game.Relaunch();
    const auto& history = game.money().currSessionHistory().items();
    EXPECT_THAT(history, ElementsAre(FieldsAre(testing::FloatEq(-20), 100),
                                     FieldsAre(testing::FloatEq(-10), 100), FieldsAre(0, 100)));

    // Only the amounts flagged true count as income: 2 a second gives 120 a minute, and the 1000s
    // are left out. After 61 seconds the three starting entries of 100 no longer weigh in either.
    for (int second = 0; second < 61; ++second) {
        game.money().AddMoney(2, true);
        game.money().AddMoney(1000, false);
        game.root().RunGame(1);
    }
    EXPECT_NEAR(game.money().income(), 120, 5);

    // A game may switch the controller's step off.
    game.root().setTime(1000);
    // No step follows the jump in time, so AddMoney itself has to drop the outdated entries and
    // leave just its own.
    game.money().AddMoney(1, true);
    EXPECT_EQ(history.size(), 1);
}

TEST(MoneyView, RunsUpAndSettlesOnAnyBalance) {
    StateDriver game(BuildHud);
    counter().dollarSign = false;
    game.Step();
    game.money().AddMoney(100, false);
    Texts shown;
    for (int frame = 0; frame < 6; ++frame) {
        game.Step();
        shown.push_back(counter().money->text());
    }
    // The shown value grows by a sixth of 100 each frame and is rounded: 16.7 gives "17", 33.3
    // gives "33".
    EXPECT_THAT(shown, ElementsAre("17", "33", "50", "67", "83", "100"));

    // Payments apply one after another: 100 - 150 = -50, then -50 - 450 = -500, and a payment of
    // -500 adds money back to 0.
    for (const auto& [pay, text] : {std::pair{150, "-50"}, {450, "-500"}, {-500, "0"}}) {
        game.money().PayMoney(pay);
        game.Wait(1);
        EXPECT_EQ(counter().money->text(), text);
    }
    counter().dollarSign = true;
    counter().ShowIncome(12);
    EXPECT_EQ(counter().income->text(), "+$12 /min");
}

TEST(MoneySoaking, PaysAChunkAsEachCoinLands) {
    StateDriver game(BuildHud);
    // Frames of 2 ms keep landings apart; two coins landing in one frame would be recorded as a
    // single chunk.
    game.frameSeconds = 1.f / 500;
    MoneySoakEffect& effect = *MoneySoakEffect::instance;
    game.levels().GiveWinMoney(2);
    game.Step(2);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FALSE(game.Sees("Bonus"));

    std::vector<double> chunks;
    std::vector<float> payTimes;
    // Each pass waits for the balance to differ from its last value, and the loop ends when
    // nothing is left to soak.
    for (double before = 0; game.money().shouldSoak(); before = game.money().amount()) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.money().amount() != before; }, 5));
        chunks.push_back(game.money().amount() - before);
        payTimes.push_back(GameTime::time());
    }
    // 100 over 15 coins is 6.67 each. Rounding the running total gives 7, 13, 20, hence chunks of
    // 7, 6, 7 that repeat and add up to exactly 100.
    EXPECT_THAT(chunks, ElementsAre(7, 6, 7, 7, 6, 7, 7, 6, 7, 7, 6, 7, 7, 6, 7));
    EXPECT_NEAR(payTimes.front(), 2.3, 0.02);

    ASSERT_TRUE(game.WaitUntil([&] { return !effect.isPlaying(); }, 0.1f));
    // Pointwise also requires equal lengths, so there is one bump for each payment.
    EXPECT_THAT(counter().bumpTimes, testing::Pointwise(testing::FloatNear(0.03f), payTimes));
}

TEST(MoneySoaking, CoinsVanishIntoTheCounter) {
    StateDriver game(BuildHud);
    game.levels().GiveWinMoney(1);
    ASSERT_TRUE(game.WaitUntil([] { return !counter().bumpTimes.empty(); }));
    const ParticleEmitter& coins = *MoneySoakEffect::instance->particleSystem;
    // Particle positions are local to the emitter, so they are converted to world space before
    // being compared with the counter's coin.
    const Vec3 landed = coins.node().ToWorld(coins.particles.at(0).position);
    EXPECT_LT(glm::distance(landed, counter().moneyIcoTween->node().position()), 1);
    EXPECT_EQ(coins.particles.at(0).size, 0);
    EXPECT_GT(coins.particles.at(1).size, 0);
}

TEST(MoneySoaking, EndsWhenTheCounterGoesDuringTheBurstOrTheFlight) {
    // The first coin lands after about 2.3 seconds, so 1 second falls before any payment and 2.5
    // seconds falls among the landings. The whole 100 must arrive either way.
    for (const float seconds : {1.f, 2.5f}) {
        StateDriver game(BuildHud);
        game.levels().GiveWinMoney(2);
        game.Wait(seconds);
        Destroy(counter());
        game.Wait(4);
        EXPECT_FALSE(MoneySoakEffect::instance->isPlaying());
        EXPECT_EQ(game.money().amount(), 100);
    }
}

TEST(MoneySoaking, GoesOnAfterARelaunchAndPaysNoHardCurrency) {
    StateDriver game(BuildHud);
    game.money().AddMoneySoaked(100, 2, CurrencyType::Soft);
    game.money().AddMoneySoaked(500, 1, CurrencyType::Hard);
    game.Wait(3);
    EXPECT_TRUE(game.Sees("Bonus"));
    EXPECT_THAT(game.money().amount(), testing::AllOf(testing::Gt(0), testing::Lt(100)));

    game.Relaunch();
    game.Wait(2);
    // The relaunch cut the soaking short, yet the Soft 100 is paid in full, while the Hard 500
    // adds nothing to this balance.
    EXPECT_EQ(game.money().amount(), 100);
    EXPECT_FALSE(game.money().shouldSoak());
}

}  // namespace
}  // namespace VelmarTools::ECSGame
