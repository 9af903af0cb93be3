#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Brova::Content {

/// One picture of a part. It is sorted by a depth of its own, so that the parts keep their order
/// while the toy turns about its upright axis.
class PartPicture : public MeshRenderer {
public:
    Ref<Node> toy;
    float depth = 0;
    Rect area;                                  ///< What its texture spans.
    std::shared_ptr<SilhouetteTexture> shadow;  ///< Made when it is first drawn.

    float alpha() const { return material.GetFloat("_Alpha"); }
    /// At 0 its node is switched off.
    void setAlpha(float alpha);
    Vec3 sortingPoint() const override { return toy->position() + Vec3(0, 0, depth); }
};

/// Shows a toy torn or mended; it turns from one to the other when the level is won.
class ToyLook : public Component {
public:
    std::vector<Ref<PartPicture>> torn;  ///< With the stuffing.
    std::vector<Ref<PartPicture>> mended;

    /// 0 is torn, 1 mended.
    void SetMended(float share);

protected:
    void OnFirstFrame() override;

private:
    void Celebrate();
    void MergeOutlines();
};

/// The soft shadows that a toy's pictures throw on the mat, down and to the right.
class ToyShadow : public Renderer {
public:
    Ref<ToyLook> look;

    ToyShadow();
    void Draw(Batcher& batcher) override;

private:
    void DrawShadowOf(PartPicture& picture, Batcher& batcher);
};

}  // namespace Brova::Content
