/*
 * Cross-fades a toy from its torn pictures to its mended ones on a win, and draws a blurred shadow
 * for each picture. One share drives the fade, and `SetMended` turns it into an alpha for each
 * list. `ToyShadow` reads the same two lists and scales its darkness by each picture's alpha, so
 * the shadows fade along without a call of their own.
 */
#include "content/levels/looks/ToyLook.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/levels/Depths.h"
#include "content/levels/Pieces.h"
#include "engine/render/Outline.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "sewing/level/SewingManager.h"
#include "toolkit/effects/EffectsManager.h"

namespace Brova::Content {

void PartPicture::setAlpha(float alpha) {
    material.SetFloat("_Alpha", alpha);
    node().SetActive(alpha > 0);
}

void ToyLook::OnFirstFrame() {
    if (!SewingManager::instance) return;
    SewingManager::instance->WinSequenceStarted.Subscribe(*this, [this] {
        if (SewingManager::instance->isMended) Celebrate();
    });
}

void ToyLook::SetMended(float share) {
    // The torn pictures stay until the mended ones cover them, or the mat would show through.
    for (const auto& picture : mended) picture->setAlpha(InverseLerp(0, 0.6f, share));
    // At a share of 0.6 the mended pictures are at 1 and the torn ones still at 0.8; those reach 0
    // only at a share of 1.
    for (const auto& picture : torn) picture->setAlpha(InverseLerp(1, 0.5f, share));
}

/// One rim round the whole toy, where each part's own would show the joins.
void ToyLook::MergeOutlines() {
    const auto outlines = node().FindAllInChildren<OutlineEffect>();
    // The first outline takes over the targets of the others, which are left empty. With one
    // outline or none the loop does not run.
    for (size_t i = 1; i < outlines.size(); ++i) {
        std::ranges::move(std::exchange(outlines[i]->targets, {}),
                          std::back_inserter(outlines[0]->targets));
    }
}

void ToyLook::Celebrate() {
    MergeOutlines();
    const auto sparkle = [] {
        EffectsManager::instance->defaultEffect.PlayEffect({0, 0, depth::overThread});
    };
    // The fade runs from 0.2 to 0.65 s, and the sparkle comes at 0.45 s as the toy starts to
    // swell. The swell ends at 0.45 + 0.25 = 0.7 s, just where the settling to 1.03 begins, so the
    // two scale tweens do not overlap.
    Sequence(*this)
        .Insert(0.2f, Tweens::Between(*this, 0.f, 1.f, 0.45f, [this](float t) { SetMended(t); })
                          .SetEase(Ease::Linear))
        .Insert(0.45f, Tweens::Delay(*this, 0, sparkle))
        .Insert(0.45f, Tweens::Scale(node(), 1.1f, 0.25f).SetEase(Ease::OutQuad))
        .Insert(0.7f, Tweens::Scale(node(), 1.03f, 0.45f).SetEase(Ease::OutBack));
}

ToyShadow::ToyShadow() {
    material = Material("Sewing/Shadow");
}

void ToyShadow::Draw(Batcher& batcher) {
    for (const auto* pictures : {&look->torn, &look->mended}) {
        for (const Ref<PartPicture>& picture : *pictures) {
            if (picture->isRunning()) DrawShadowOf(*picture, batcher);
        }
    }
}

void ToyShadow::DrawShadowOf(PartPicture& picture, Batcher& batcher) {
    constexpr Vec3 offset(0.16f, -0.26f, 0);
    constexpr float softness = 0.24f;  // World units to a texel of the blurred picture.
    constexpr float darkness = 0.34f;

    const std::shared_ptr<Texture>& texture = picture.material.mainTexture();
    if (!texture) return;
    const Vec2 size = picture.area.size(), blur = softness / size;
    std::shared_ptr<SilhouetteTexture>& silhouette = picture.shadow;
    // The blur is a share of the picture's size, so a changed area calls for a new silhouette as
    // much as a changed texture does.
    if (!silhouette || &silhouette->source() != texture.get() || silhouette->blur() != blur) {
        silhouette = std::make_shared<SilhouetteTexture>(texture, blur);
    }
    material.setColor(shadowColor.WithAlpha(darkness * picture.alpha()));

    const Vec2 reach = silhouette->reach();
    const auto corner = [&](float u, float v) {
        const Vec2 uv(u, v);
        // Widens the quad by the blur's reach on each side while uv still runs from 0 to 1: a
        // reach of 0.1 on a width of 2 spans -0.2 to 2.2 from the area's left edge.
        return Vertex{Vec3(picture.area.min() + (uv * (1.f + 2.f * reach) - reach) * size, 0), uv};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    // The offset is applied in world space, after the part's own transform, so the shadow falls
    // the same way however the part is turned.
    batcher.SetTransform(glm::translate(Mat4(1), offset) * picture.node().localToWorld());
    batcher.DrawQuad(corners, silhouette.get(), &material);
}

}  // namespace Brova::Content
