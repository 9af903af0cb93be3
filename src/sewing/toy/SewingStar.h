#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "game/Prelude.h"

namespace Engine {
class MeshRenderer;
class ParticleEmitter;
}  // namespace Engine

namespace Sewing {

/// A star that sways, and is collected by whatever touches the trigger on its node. It hides until
/// `Show`. Durations are seconds.
class SewingStar : public Component {
public:
    Ref<ParticleEmitter> _takeParticles;
    Ref<ParticleEmitter> _glowParticles;
    Ref<MeshRenderer> model;
    float disapperaDuration = 0.7f;
    float appearScale = 1.2f;
    float appearDuration = 0.7f;
    Ease appearEase = Ease::OutQuad;
    float apperaBackDuration = 0.2f;
    Ease appearBackEase = Ease::OutQuad;
    float skewAngle = 10;
    float skewDuration = 1;
    Ease skewEase = Ease::InOutSine;
    int index = 0;
    bool visible = false;
    bool isTaked = false;
    Vec3 _startModelPosition{0};

    void Show();
    void Hide();
    void Take();

protected:
    void OnCreate() override;

private:
    void Sway();
    void FadeModel(float alpha, float seconds);
};

/// Scatters copies of a star, of random sizes, when it is created.
class StarsGenerator : public Component {
public:
    Ref<Node> starPrefab;
    Ref<Node> parent;
    int starCount = 0;
    Vec2 randomSize{0};  ///< The size of the area,
    Vec2 offset{0};      ///< and its bottom left corner in the world.
    float minSize = 1;
    float maxSize = 2;

    void Generate();

protected:
    void OnCreate() override { Generate(); }
};

}  // namespace Sewing
