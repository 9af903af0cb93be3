/*
 * Shows a star as a pulsing light and, with `showNumbers`, a number that fades along with it.
 * SetLight and HideLight extend the dot's animation from DotLight with the label's fade, which
 * runs through FadeNumber. Whether the label's node is active tells SetLight if the number is
 * already shown, so it starts inactive.
 */
#include "sewing/chains/StarChainHole.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "sewing/chains/StarChainThread.h"

namespace Sewing {

StarChainHole::StarChainHole() {
    lightScaleDelay = 1;
    lightScalePulse = 1.1f;
    lightMaxScale = 1;
    lightMinScale = 0.5f;
    lightHideScaleUp = 1.3f;
    lightHideScaleUpDelay = 0.3f;
    lightHideScaleDownDelay = 0.5f;
}

void StarChainHole::OnCreate() {
    numberLabel->node().SetActive(false);
}

void StarChainHole::OnFirstFrame() {
    if (randomRotation) node().setRotation(FromAngleZ(float(Random::Range(0, 360))));
    HideSprite();
    dot().setLocalScale(0.001f);
}

void StarChainHole::Take(SewingLinePainter* prevLine, SewingLinePainter* currentLine,
                         SewingHole* from) {
    Thread(prevLine, currentLine, from);
    currentLine->node().Get<StarChainThreadLineRenderer>().SetColor(startColor);
}

void StarChainHole::SetLight(float value, bool isRelative) {
    DotLight::SetLight(value, isRelative);
    // A star lit again at a new scale keeps its number as it is, without a second fade from 0.
    if (!showNumbers || numberLabel->node().active()) return;
    numberLabel->paint.color.a = 0;
    FadeNumber(1, lightScaleDelay);
}

void StarChainHole::HideLight() {
    // Checked before the base call, which clears the flag. Without it a second call would switch
    // the label on again to fade it out.
    if (!lightVisible) return;
    DotLight::HideLight();
    if (!showNumbers) return;
    FadeNumber(0, lightHideScaleDownDelay).OnComplete(*this, [this] {
        numberLabel->node().SetActive(false);
    });
}

Tween StarChainHole::FadeNumber(float alpha, float seconds) {
    // Two fades running together would both write the alpha. The new one starts from the alpha
    // reached so far.
    numberLabelTween_.Kill();
    numberLabel->node().SetActive(true);
    const auto setAlpha = [this](float value) { numberLabel->paint.color.a = value; };
    numberLabelTween_ =
        Tweens::Between(*this, numberLabel->paint.color.a, alpha, seconds, setAlpha);
    return numberLabelTween_;
}

void StarChainHole::SetNumber(int value) {
    number = value;
    numberLabel->text = std::to_string(value);
}

void StarChainHole::SetNumberColor(Color color) {
    // Replaces the alpha too, not just the tint.
    numberLabel->paint.color = color;
}

void StarChainHole::SetHoleSpriteAlpha(float alpha) {
    sprite->color.a = alpha;
    // The light's sprites take the star's whole colour, so its tint reaches them as well as the
    // new alpha.
    for (auto* light : dot().FindAllInChildren<SpriteRenderer>()) light->color = sprite->color;
}

}  // namespace Sewing
