/*
 * Reuses effect instances by treating an inactive node as free, so a list grows only when no live
 * instance is idle.
 */
#include "toolkit/effects/EffectsManager.h"

#include "toolkit/collections/Queries.h"
#include "toolkit/scene/Hierarchy.h"

namespace VelmarTools {

ParticleEmitter& EffectsList::PlayEffect(Vec3 position) {
    Ref<ParticleEmitter> effect =
        Utils::Find(list, [](const auto& each) { return each && !each->node().active(); });
    if (!effect) {
        effect = Utils::InstantiateInactive(*prefab, parent.get());
        list.push_back(effect);
    }
    // Moved before it is activated, so it never shows at its old place.
    effect->node().setPosition(position);
    effect->node().SetActive(true);
    return *effect;
}

void EffectsList::Clear() {
    for (const Ref<ParticleEmitter>& effect : list) {
        if (effect) Destroy(effect->node());
    }
    list.clear();
}

}  // namespace VelmarTools
