/*
 * Cycles views through a queue: the pool shows the one at the front, and the view counts down each
 * frame, deactivates itself and rejoins at the back.
 */
#include "toolkit/effects/VFXPool.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "toolkit/collections/Queries.h"
#include "toolkit/scene/Hierarchy.h"

namespace VelmarTools {

void VFXView::Show(Vec3 pos, VFXPool* pool) {
    pool_ = pool;
    node().setPosition(pos);
    node().SetActive(true);
    // The measured value is stored in duration, so later shows skip the search.
    if (duration < 0) {
        duration =
            Utils::Max(node().FindAllInChildren<ParticleEmitter>(), &ParticleEmitter::duration, 0);
    }
    remaining_ = duration;
}

void VFXView::OnFrame() {
    remaining_ -= Time::deltaTime();
    if (remaining_ > 0) return;
    node().SetActive(false);
    if (pool_) pool_->Return(*this);
}

void VFXPool::Show(Vec3 pos) {
    while (!inPool_.empty() && !inPool_.front()) inPool_.pop();
    // Instantiate queues the new view through Return, so front() below has one either way.
    if (inPool_.empty()) Instantiate();
    VFXView& view = *inPool_.front();
    inPool_.pop();
    view.Show(pos, this);
}

void VFXPool::OnCreate() {
    for (int i = 0; i < initialCount; ++i) Instantiate();
}

void VFXPool::Instantiate() {
    Return(Utils::InstantiateInactive(*prefab, &node()));
}

}  // namespace VelmarTools
