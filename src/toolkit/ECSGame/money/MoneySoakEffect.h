#pragma once

#include <memory>

#include "engine/render/ParticleEmitter.h"
#include "toolkit/ECSGame/components/MoneyComponents.h"
#include "toolkit/ECSGame/money/PlayerMoneyView.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace VelmarTools::ECSGame {

/// The show that goes with a soaked reward: coins burst out, hang, then fly one by one into the
/// money counter. It pays nothing; `PlayerMoneyController` does, on the same timetable.
class MoneySoakEffect : public BehaviourHasInstance<MoneySoakEffect> {
public:
    /// Active only while the effect plays, so it must not hold this component.
    Ref<Node> parent;
    /// Its first burst gives the number of coins.
    Ref<ParticleEmitter> particleSystem;
    std::shared_ptr<Mesh> softMesh;
    Material softMat;
    std::shared_ptr<Mesh> hardMesh;
    Material hardMat;
    // Real seconds.
    float explosionDuration = 2;
    float countingDuration = 2;  ///< From the first launch until every coin has landed.
    float particleFlyDuration = 0.3f;
    Ref<Node> bonusParent;  ///< Optional; shown during a boosted payout.

    /// Both currencies fly into the same counter.
    static Ref<PlayerMoneyView> GetView(CurrencyType /*type*/) { return PlayerMoneyView::instance; }

    int particlesCount() const { return particlesCount_; }
    float timeBetweenParticlesLaunch() const { return timeBetweenParticlesLaunch_; }
    bool isPlaying() const { return parent->activeInScene(); }

    /// Does nothing while another payout is shown.
    Task<> Soaking(MoneySoaking data);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Task<> FlyParticle(Vec3 target, int ind, Ref<PlayerMoneyView> moneyView);
    /// Null when the particle has died.
    Particle* FindParticle(int ind) const;

    int particlesCount_ = 0;
    float timeBetweenParticlesLaunch_ = 0;
    int countFlying_ = 0;
};

}  // namespace VelmarTools::ECSGame
