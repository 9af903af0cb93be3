#include "sewing/toy/SewingStar.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tweens.h"

namespace Sewing {

void SewingStar::OnCreate() {
    if (auto* trigger = node().Find<Collider>()) {
        trigger->triggerEntered.Subscribe(*this, [this](Collider&) {
            if (!isTaked) Take();
        });
    }
    Sway();
    _startModelPosition = model->node().position();
    node().SetActive(false);
}

void SewingStar::Sway() {
    const auto lean = [this](float angle) {
        const Quat rotation = FromEuler({angle / 3, 180 + angle, angle / 2});
        return Tweens::Rotate(model->node(), rotation, skewDuration / 2).SetEase(skewEase);
    };
    Sequence(*this)
        .Append(lean(skewAngle))
        .Append(lean(-skewAngle))
        .SetLoops(loopForever, LoopMode::Yoyo);
}

void SewingStar::Show() {
    visible = true;
    node().SetActive(true);
    model->material.setColor(Color::white.WithAlpha(0));
    FadeModel(1, appearDuration);
    model->node().setLocalScale(0.001f);
    Sequence(*model)
        .Append(Tweens::Scale(model->node(), appearScale, appearDuration).SetEase(appearEase))
        .Append(Tweens::Scale(model->node(), 1, apperaBackDuration).SetEase(appearBackEase));
    _glowParticles->node().SetActive(true);
}

void SewingStar::Hide() {
    visible = false;
    node().SetActive(true);
    FadeModel(0, disapperaDuration);
    Sequence(*model)
        .Append(Tweens::Scale(model->node(), 0, disapperaDuration).SetEase(appearEase))
        .OnComplete(*this, [this] { node().SetActive(false); });
    _glowParticles->node().SetActive(false);
}

void SewingStar::Take() {
    visible = false;
    isTaked = true;
    _takeParticles->node().SetActive(true);
    _glowParticles->node().SetActive(false);
    FadeModel(0, disapperaDuration);
    Sequence(*model).Append(Tweens::Scale(model->node(), 0, disapperaDuration));
}

/// Also ends whatever appearance or disappearance is still running.
void SewingStar::FadeModel(float alpha, float seconds) {
    Tweens::Kill(*model);
    Material& material = model->material;
    Tweens::Between(*model, material.color(), material.color().WithAlpha(alpha), seconds,
                    [&material](Color color) { material.setColor(color); });
}

void StarsGenerator::Generate() {
    for (int i = 0; i < starCount; ++i) {
        const float x = Random::Range(0.f, randomSize.x) + offset.x;
        const float y = Random::Range(0.f, randomSize.y) + offset.y;
        const float size = Random::Range(minSize, maxSize);
        Instantiate(*starPrefab, {x, y, 0}, noRotation, parent.get()).setLocalScale(size);
    }
}

}  // namespace Sewing
