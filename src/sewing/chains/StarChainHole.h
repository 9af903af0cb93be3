#pragma once

#include "sewing/chains/HoleLighter.h"
#include "sewing/toy/SewingHole.h"

namespace Engine {
class WorldText;
}

namespace Sewing {

/// A numbered star. It belongs to no part, so its stitches pull nothing. Its light is a sprite,
/// whose first child may be an outline.
class StarChainHole : public SewingHole, public DotLight {
public:
    StarChainHole();

    float activeRadius = 0.22f;  ///< The capture radius once it is the next star.
    Ref<WorldText> numberLabel;
    bool isLast = false;
    Color startColor;  ///< Half the tint of the stitch that starts here.
    bool randomRotation = false;
    bool showNumbers = false;
    int number = 0;  ///< From 1.

    void Take(SewingLinePainter* prevLine, SewingLinePainter* currentLine,
              SewingHole* from) override;
    void SetLight(float value, bool isRelative) override;
    void HideLight() override;

    void SetNumber(int value);
    void SetNumberColor(Color color);
    void SetHoleSpriteAlpha(float alpha);
    void ApplyActiveRadius() { radius = activeRadius; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Tween FadeNumber(float alpha, float seconds);

    Tween numberLabelTween_;
};

}  // namespace Sewing
