#pragma once

#include "engine/ui/Graphic.h"
#include "toolkit/UI/tweens/TweenInTime.h"

// Each does nothing while its target is empty or gone.
namespace VelmarTools::UI {

class TweenColor : public TweenInTime {
public:
    Ref<Graphic> tgt;
    Color tgtColor;
    Color startCol;

protected:
    void OnEnabledChanged() override;
    void OnProgress(float progress) override;
    void OnCreate() override;
};

class TweenRotation : public TweenInTime {
public:
    Ref<Node> tgt;
    Vec3 angleStart{0};
    Vec3 angleEnd{0};

protected:
    void OnProgress(float progress) override;
};

class TweenScale : public TweenInTime {
public:
    Ref<Node> tgt;
    float tgtScale = 1;

protected:
    void OnProgress(float progress) override;
};

/// Spins evenly for as long as it plays.
class TransformRotation : public TweenInTime {
public:
    Ref<Node> tgt;
    Vec3 angleSpeed{0};  ///< Degrees a second.

protected:
    void OnProgress(float progress) override;
};

/// Calls for attention: a short shake, then gentle pulses for the rest of the cycle.
class TweenShake : public TweenInTime {
public:
    Ref<Node> tgt;  ///< Its own node when empty.
    float tgtActionScale = 1.2f;
    float shakeAngle = 5;
    float shakeSpeed = 10;
    float idleTimeFraction = 0.09f;  ///< Despite its name, the shake's share of a cycle.
    float tgtIdleScale = 1.05f;
    float idleScaleLoops = 2;  ///< Two make one pulse.

    float GetProgress() const override { return cyclePosition(); }
    void PlayOnce() override;

protected:
    void OnProgress(float progress) override;
};

}  // namespace VelmarTools::UI
