/*
 * Plays a coin burst for a payout and then steers the coins one after another into the money
 * counter. OnFrame looks for a payout in its Explosion state and starts Soaking, a coroutine that
 * waits out the burst, launches a FlyParticle for each coin and ends when countFlying_ is back at
 * 0. The active parent node doubles as the busy flag, so it is set before the first wait and
 * cleared on both ways out.
 */
#include "toolkit/ECSGame/money/MoneySoakEffect.h"

#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/UI/tweens/TweenInTime.h"
#include "toolkit/collections/Indices.h"
#include "toolkit/time/AsyncUtils.h"

namespace VelmarTools::ECSGame {
namespace {

/// No coin may die before it has flown.
constexpr float spareLifetime = 2;

}  // namespace

void MoneySoakEffect::OnCreate() {
    BehaviourHasInstance::OnCreate();
    ParticleEmitter& coins = *particleSystem;
    coins.playOnEnable = false;
    coins.Stop();
    parent->SetActive(false);

    coins.duration = explosionDuration + countingDuration + spareLifetime;
    coins.lifetime = coins.duration;
    // The waits in Soaking run on real seconds, so the particles must ignore the game's time scale
    // as well.
    coins.unscaledTime = true;
    particlesCount_ = coins.bursts.at(0).count;
    // Leaves the last coin time to land: with 17 coins and the default times the step is (2 - 0.3)
    // / 17 = 0.1 seconds, so the last one starts at 1.6 and lands at 1.9.
    timeBetweenParticlesLaunch_ = (countingDuration - particleFlyDuration) / float(particlesCount_);
}

void MoneySoakEffect::OnFrame() {
    if (parent->active()) return;
    for (const Entity entity : ECSUtils::GetAllEntitiesWith<MoneySoaking>()) {
        const auto data = ECSUtils::GetComponentData<MoneySoaking>(entity);
        if (data.state != MoneySoaking::State::Explosion) continue;
        // Not awaited: the show goes on over later frames, and the active parent keeps OnFrame
        // from starting another.
        Soaking(data);
        return;
    }
}

Task<> MoneySoakEffect::Soaking(MoneySoaking data) {
    if (parent->active()) co_return;
    const Ref<PlayerMoneyView> counter = GetView(data.currency);
    parent->SetActive(true);
    if (bonusParent) bonusParent->SetActive(data.bonus);

    const bool hard = data.currency == CurrencyType::Hard;
    particleSystem->mesh = hard ? hardMesh : softMesh;
    particleSystem->material = hard ? hardMat : softMat;
    particleSystem->limitVelocity = true;
    particleSystem->particles.clear();  // Coins are found by their index.
    particleSystem->Play();
    co_await RealSeconds(explosionDuration);
    particleSystem->limitVelocity = false;
    // The counter may have gone with its scene, and the effect must be free for the next payout.
    if (!counter) {
        parent->SetActive(false);
        co_return;
    }

    Vec3 target = counter->moneyIcoTween->node().position();
    // Particle positions are relative to the emitter unless it simulates in world space.
    if (!particleSystem->worldSpace) target = particleSystem->node().ToLocal(target);
    for (int i = 0; i < particlesCount_; ++i) {
        // Not awaited, so flights overlap: at 0.3 seconds per flight and 0.1 between launches,
        // about three coins are in the air.
        FlyParticle(target, i, counter);
        co_await RealSeconds(timeBetweenParticlesLaunch_);
    }
    while (countFlying_ > 0) co_await EndOfFrame();
    parent->SetActive(false);
}

Task<> MoneySoakEffect::FlyParticle(Vec3 target, int ind, Ref<PlayerMoneyView> moneyView) {
    const Particle* particle = FindParticle(ind);
    // A coin that has already died still takes its flight time and bumps the counter, which keeps
    // the rhythm of the payout.
    const Vec3 start = particle ? particle->position : target;
    const auto fly = [=, this](float progress) {
        // Looked up again at each step, because a pointer into the particle vector may not outlive
        // a change to it.
        if (Particle* coin = FindParticle(ind)) {
            // Squaring makes the coin speed up: halfway through the time it has covered a quarter
            // of the way.
            coin->position = Lerp(start, target, progress * progress);
        }
    };
    ++countFlying_;
    co_await AsyncUtils::SecondsWithProgress(particleFlyDuration, fly, true);
    --countFlying_;
    // Hidden by its size and not erased, since erasing would shift the indices of the coins behind
    // it.
    if (Particle* coin = FindParticle(ind)) coin->size = 0;
    if (moneyView) moneyView->Bump();
}

Particle* MoneySoakEffect::FindParticle(int ind) const {
    std::vector<Particle>& coins = particleSystem->particles;
    return Utils::IndIsValid(coins, ind) ? &coins[ind] : nullptr;
}

}  // namespace VelmarTools::ECSGame
