/*
 * Animates a dot through one tween handle: SetLight grows it and then pulses it without end,
 * HideLight pops it and switches it off. `lightVisible` tells whether there is a light to hide.
 * HolesAhead gives the slice of the order from which a caller picks the holes to light.
 */
#include "sewing/chains/HoleLighter.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void DotLight::SetLight(float value, bool isRelative) {
    lightVisible = true;
    dot().SetActive(true);
    // A pop still running would otherwise switch the dot off at its end.
    lightTween_.Kill();

    // With the default limits a relative 0.5 gives 0.3 + 0.5 * 0.6 = 0.6, and the pulse then
    // swings up to 0.72.
    const float scale = isRelative ? Lerp(lightMinScale, lightMaxScale, value) : value;
    const float swing = lightScalePulseDelay + Random::Range(-lightScalePulseDelayThreshold,
                                                             lightScalePulseDelayThreshold);
    const auto pulse = [this, scale, swing] {
        lightTween_ = Tweens::Scale(dot(), scale * lightScalePulse, swing)
                          .SetLoops(loopForever, LoopMode::Yoyo);
    };
    // The owner has to be an Object, so a class that mixes this in must be one too, or the cast
    // throws.
    lightTween_ = Tweens::Scale(dot(), scale, lightScaleDelay)
                      .OnComplete(dynamic_cast<Object&>(*this), pulse);
}

void DotLight::HideLight() {
    if (!std::exchange(lightVisible, false)) return;
    lightTween_.Kill();
    Node& light = dot();
    lightTween_ = Sequence(light)
                      .Append(Tweens::Scale(light, light.localScale().x * lightHideScaleUp,
                                            lightHideScaleUpDelay))
                      .Append(Tweens::Scale(light, 0, lightHideScaleDownDelay))
                      .AppendCallback([&light] { light.SetActive(false); });
}

void HoleLighter::OnCreate() {
    if (lightDots.empty()) {
        lightDots = {Ref(node().FindInChildren<SpriteRenderer>(Inactive::Include))->node()};
    }
    dot().setLocalScale(startScale);
}

std::span<const Ref<SewingHole>> HolesAhead(std::span<const Ref<SewingHole>> order,
                                            const SewingHole& hole, bool inclusive) {
    // A hole that is not in the order gives an empty span. For A, B, C and hole B, the result is C
    // or, if inclusive, B and C.
    auto first = std::find(order.begin(), order.end(), &hole);
    if (first != order.end() && !inclusive) ++first;
    return {first, order.end()};
}

}  // namespace Sewing
