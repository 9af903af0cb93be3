#pragma once

#include "toolkit/animation/Sprites.h"

namespace VelmarTools {

/// Plays its sprites on whichever of its four targets are set. Unless it is looped, it destroys its
/// node after one pass.
class AnimatedEffect : public Component {
public:
    Ref<Image> pic;
    Ref<Image> shadow;
    Ref<SpriteRenderer> picSprite;
    Ref<SpriteRenderer> shadowSprite;
    SpriteList sprites;
    SpriteList shadows;
    bool autoplay = false;
    bool looped = false;

    void ShowInd(int ind);
    /// Plays a copy of this effect, and finishes when the copy has played.
    Task<> PlayInstance(Vec3 worldPos, Node* parent);

protected:
    void OnCreate() override;

private:
    Task<> Play(float FPS);
    Task<> Play(Vec3 worldPos, float FPS);
};

}  // namespace VelmarTools
