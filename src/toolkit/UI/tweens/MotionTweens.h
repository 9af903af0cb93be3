#pragma once

#include "engine/scene/Node.h"
#include "toolkit/UI/tweens/TweenInTime.h"

namespace DiZador {

/// Moves its target out by `jiggle` and back, once a cycle.
class TweenJiggle : public TweenInTime {
public:
    Ref<Node> target;
    Vec3 jiggle{0};
    bool easeOut = false;

protected:
    void OnCreate() override;
    void OnProgress(float progress) override;

private:
    Vec3 startPosition{0};
};

/// Spins its target for as long as it plays, always on scaled time.
class TweenSpinning : public TweenInTime {
public:
    Ref<Node> target;
    Vec3 rotation{0};  ///< Degrees a second.

protected:
    void OnProgress(float progress) override;
};

}  // namespace DiZador
