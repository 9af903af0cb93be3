#pragma once

#include <vector>

#include "game/Prelude.h"
#include "toolkit/ECSGame/money/ICoinBurst.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
class ParticleEmitter;
}

namespace Brova {

/// Pays an amount as a burst of coins that fly to the counter, each bringing its share. It must be
/// active when the scene is created, and hides itself. Times are scaled seconds.
class BrovaMoneySoakEffect : public BehaviourHasInstance<BrovaMoneySoakEffect>, public ICoinBurst {
public:
    Ref<Node> _coinPrefab;
    Ref<Node> _targetTransform;
    int coinsCount = 15;
    float minExplosionRadius = 100;
    float maxExplosionRadius = 600;
    float explosionTime = 0.15f;
    float beforeFlyTime = 0.8f;
    float flyTime = 0.6f;
    float flyPercoinDelay = 0.06f;
    int coinsReached = 0;
    Ref<ParticleEmitter> _salute;  ///< On a child node. Optional.

    int CoinsCount() const override { return coinsCount; }

    /// A burst that still runs pays its rest, and its `Finished` comes with this one's.
    void Explode(int moneyToAdd);
    /// Pays at once what the running burst still owes; its coins fly on empty.
    void PayRest();

protected:
    void OnFirstFrame() override;

private:
    void MakeCoins();
    Task<> Burst();
    void SpringOut(Node& coin, float degrees);
    void FlyToCounter(Node& coin);
    void SubstractMoney();
    void Pay(int income);

    std::vector<Ref<Node>> _coins;
    int _moneyAdded = 0;
    int _moneyToAdd = 0;
    int _moneyPerCoin = 0;
    Task<> burst_;
};

}  // namespace Brova
