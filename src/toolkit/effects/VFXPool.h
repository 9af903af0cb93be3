#pragma once

#include <queue>

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

class VFXPool;

/// An effect that switches itself off after its duration, and goes back to its pool.
class VFXView : public Component {
public:
    /// Scaled seconds. While it is negative, it is measured from the emitters when first shown.
    float duration = -1;

    /// `pool` may be null.
    void Show(Vec3 pos, VFXPool* pool);

protected:
    void OnFrame() override;

private:
    Ref<VFXPool> pool_;
    float remaining_ = 0;
};

class VFXPool : public Component {
public:
    Ref<VFXView> prefab;
    int initialCount = 10;

    /// Shows the view that has been idle longest, or a new one, at a position in the world.
    void Show(Vec3 pos);
    /// The caller has deactivated it.
    void Return(VFXView& inst) { inPool_.emplace(inst); }

protected:
    void OnCreate() override;

private:
    void Instantiate();

    std::queue<Ref<VFXView>> inPool_;
};

}  // namespace VelmarTools
