#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Sewing {

class SewingHole;

/// A dot that grows, pulses and pops to show which holes of a chain come next. Times are seconds.
class DotLight {
public:
    std::vector<Ref<Node>> lightDots;  ///< Only the first is used.
    float lightScaleDelay = 0.2f;
    float lightScalePulseDelay = 0.5f;
    float lightScalePulseDelayThreshold = 0.2f;  ///< Chance adds or takes off up to this much.
    float lightScalePulse = 1.2f;
    float lightMaxScale = 0.9f;
    float lightMinScale = 0.3f;
    float lightHideScaleUp = 1.2f;
    float lightHideScaleUpDelay = 0.01f;
    float lightHideScaleDownDelay = 0.3f;
    bool lightVisible = false;

    virtual ~DotLight() = default;

    /// `value` is the dot's scale or, when `isRelative`, a share of the way between the two limits.
    virtual void SetLight(float value, bool isRelative);
    virtual void HideLight();

protected:
    Node& dot() const { return *lightDots.at(0); }

private:
    Tween lightTween_;
};

/// The light of a sew chain's hole; without dots of its own it takes the first sprite below it.
class HoleLighter : public Component, public DotLight {
public:
    float startScale = 0.2f;

    virtual Vec3 Position() const { return node().position(); }

protected:
    void OnCreate() override;
};

/// The holes of `order` after `hole` or, with `inclusive`, from it on.
std::span<const Ref<SewingHole>> HolesAhead(std::span<const Ref<SewingHole>> order,
                                            const SewingHole& hole, bool inclusive);

}  // namespace Sewing
