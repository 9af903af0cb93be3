/*
 * Draws a sprite as a quad around the centre of the rectangle that the pivot, the flips and the
 * optional size give it. Drawing and bounds both start from that rectangle, so they agree on what
 * is covered.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Engine {

Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    const Vec2 extent = size.value_or(sprite->worldSize());
    // A flip mirrors the pivot as well: with a pivot x of 0.25 and flipX, three quarters of the
    // width lie left of the node instead of one.
    const Vec2 pivot = glm::mix(sprite->pivot, 1.0f - sprite->pivot, glm::bvec2(flipX, flipY));
    return Rect::FromMinMax(-pivot * extent, (1.0f - pivot) * extent);
}

void SpriteRenderer::Draw(Batcher& batcher) {
    if (!sprite) return;
    const Rect rect = localRect();
    const Mat4 centered = glm::translate(node().localToWorld(), Vec3(rect.center(), 0));
    // The quad is symmetric about its own centre, so a negative scale mirrors the picture without
    // moving the area it covers.
    batcher.SetTransform(glm::scale(centered, {flipX ? -1 : 1, flipY ? -1 : 1, 1}));
    const Rect shape = Rect::FromMinMax(rect.size() / -2.0f, rect.size() / 2.0f);
    if (size && !sprite->slice.empty()) {
        return batcher.DrawSliced(shape, color, *sprite, 1 / layoutUnitsPerWorldUnit, &material);
    }
    const bool tiled = sprite->texture && sprite->texture->wrap() == TextureWrap::Repeat;
    // A size of 6 by 2 over a sprite of 2 by 2 repeats the texture 3 times across and once up.
    const Vec2 repeats = tiled ? rect.size() / sprite->worldSize() : Vec2(1);
    batcher.DrawRect(shape, color, sprite->texture.get(), {0, 0, repeats.x, repeats.y}, &material);
}

Bounds SpriteRenderer::bounds() const {
    return BoundsAround(localRect());
}

}  // namespace Engine
