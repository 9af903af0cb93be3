/*
 * Pays an amount in shares as coins land on the counter. `Explode` settles the previous burst,
 * sets the new totals and starts `Burst`, which throws the coins out in a ring, sends them off one
 * by one and waits for all to land. Every payment goes through `Pay`, so `_moneyAdded` tells what
 * is still owed.
 */
#include "game/money/BrovaMoneySoakEffect.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "game/BrovaRoot.h"
#include "game/money/BrovaMoneyController.h"
#include "toolkit/haptics/Haptic.h"

namespace Brova {
namespace {

Vec3 UpTurnedBy(float degrees) {
    return FromEuler({0, 0, degrees}) * Vec3(0, 1, 0);
}

void Spin(Node& coin) {
    constexpr float degreesPerStep = 20;
    constexpr float stepSeconds = 0.05f;
    const Vec3 axis = UpTurnedBy(Random::Range(0.f, 360.f));
    // Each loop adds 20 degrees in 0.05 seconds and carries on from the last, so a full turn takes
    // 18 loops, or 0.9 seconds.
    Tweens::Custom(
        coin, stepSeconds, {},
        [&coin, axis](float steps) {
            coin.setLocalRotation(glm::angleAxis(glm::radians(degreesPerStep * steps), axis));
        })
        .SetEase(Ease::Linear)
        .SetLoops(loopForever, LoopMode::Incremental);
}

}  // namespace

void BrovaMoneySoakEffect::OnFirstFrame() {
    // A burst started before the first frame must not be hidden; `Explode` has already made its
    // coins.
    if (burst_.isRunning()) return;
    node().SetActive(false);
    MakeCoins();
}

void BrovaMoneySoakEffect::MakeCoins() {
    while (std::ssize(_coins) < coinsCount) _coins.emplace_back(Instantiate(*_coinPrefab, &node()));
}

void BrovaMoneySoakEffect::Explode(int moneyToAdd) {
    // Must come before the totals are overwritten, or the unpaid rest of the old burst would be
    // lost.
    PayRest();
    burst_.Stop();
    _moneyAdded = 0;
    _moneyToAdd = moneyToAdd;
    // Rounded up, so the coins together never bring too little: 50 over 15 coins is 4 each. Twelve
    // coins bring 48, the next brings 2 and the last two bring 0.
    _moneyPerCoin = int(std::ceil(double(moneyToAdd) / std::max(coinsCount, 1)));
    MakeCoins();
    node().SetActive(true);
    burst_ = Burst();
}

Task<> BrovaMoneySoakEffect::Burst() {
    if (_salute) {
        // Switching the node off and on makes the effect start afresh.
        _salute->node().SetActive(false);
        _salute->node().SetActive(true);
    }
    coinsReached = 0;
    // Copied, so that a change of `coinsCount` during the burst affects neither the loops nor the
    // wait.
    const int count = coinsCount;
    for (int i = 0; i < count; ++i) SpringOut(*_coins[i], 360.f * float(i) / float(count));
    co_await Seconds(beforeFlyTime);

    for (int i = 0; i < count; ++i) {
        FlyToCounter(*_coins[i]);
        // With the default times the last of 15 coins leaves after 0.8 + 14 * 0.06 = 1.64 seconds
        // and lands at 2.24.
        co_await Seconds(flyPercoinDelay);
    }
    co_await Until([this, count] { return coinsReached >= count; });
    PayRest();
    node().SetActive(false);
    Finished.Raise();
}

void BrovaMoneySoakEffect::SpringOut(Node& coin, float degrees) {
    // A coin may still be flying from the burst before. Its old flight must not land and count in
    // this one.
    Tweens::Kill(coin);
    coin.setLocalPosition(Vec3(0));
    coin.setLocalEuler(Vec3(0));
    coin.setLocalScale(1.3f);
    coin.SetActive(true);
    const float distance = Random::Range(minExplosionRadius, maxExplosionRadius);
    Tweens::LocalMove(coin, UpTurnedBy(degrees) * distance, explosionTime).SetEase(Ease::OutFlash);
    Spin(coin);
}

void BrovaMoneySoakEffect::FlyToCounter(Node& coin) {
    Tweens::Scale(coin, 1.f, flyTime).SetEase(Ease::OutFlash);
    Tweens::Move(coin, _targetTransform->position(), flyTime)
        .SetEase(Ease::InSine)
        .OnComplete(*this, [this, &coin] {
            CoinDisposed.Raise();
            SubstractMoney();
            Haptic::Vibrate(HapticType::Light);
            ++coinsReached;
            // The spin loops forever, so it has to be ended by hand.
            Tweens::Kill(coin);
            coin.SetActive(false);
        });
}

void BrovaMoneySoakEffect::SubstractMoney() {
    Pay(std::min(_moneyPerCoin, _moneyToAdd - _moneyAdded));
}

void BrovaMoneySoakEffect::PayRest() {
    if (_moneyAdded != _moneyToAdd) Pay(_moneyToAdd - _moneyAdded);
}

void BrovaMoneySoakEffect::Pay(int income) {
    // Counted before the money is added, so a listener that calls `PayRest` from the change event
    // does not pay this share twice.
    _moneyAdded += income;
    BrovaRoot::instance->money->AddMoney(income, /*regular=*/true);
}

}  // namespace Brova
