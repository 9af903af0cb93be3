#pragma once

#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace VelmarTools {

/// The instances of one effect. One is free again once its node is inactive, so the template must
/// switch itself off when it has played.
struct EffectsList {
    std::vector<Ref<ParticleEmitter>> list;
    Ref<ParticleEmitter> prefab;
    Ref<Node> parent;

    /// Shows the first free instance, or a new one, at a position in the world.
    ParticleEmitter& PlayEffect(Vec3 position);
    /// Destroys the instances.
    void Clear();
};

class EffectsManager : public BehaviourHasInstance<EffectsManager> {
public:
    EffectsList defaultEffect;
    EffectsList perfectEffect;
    EffectsList pickHoleEffect;
    EffectsList pickHoleStarChainEffect;
    EffectsList coinEffect;

    ParticleEmitter& PlayerPerfectEffect(Vec3 position) {
        return perfectEffect.PlayEffect(position);
    }
    ParticleEmitter& PlayPickHoleEffect(Vec3 position) {
        return pickHoleEffect.PlayEffect(position);
    }
    ParticleEmitter& PlayPickHoleEffectStarChain(Vec3 position) {
        return pickHoleStarChainEffect.PlayEffect(position);
    }
    ParticleEmitter& PlayCoinEffect(Vec3 position) { return coinEffect.PlayEffect(position); }
};

}  // namespace VelmarTools
