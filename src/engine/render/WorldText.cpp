/*
 * Lays out text in layout units and scales it down to world units around the node.
 */
#include "engine/render/WorldText.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Batcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace Engine {

void WorldText::Draw(Batcher& batcher) {
    layout_.Set(text, style, box);
    batcher.SetTransform(glm::scale(node().localToWorld(), Vec3(1 / layoutUnitsPerWorldUnit)));
    // Moving the origin by half the box puts the middle of the box on the node.
    layout_.Draw(batcher, box / -2.0f, paint);
}

Bounds WorldText::bounds() const {
    // Text may overflow its box, so the larger of the two counts on each axis.
    const Vec2 size = glm::max(box, layout_.size()) / layoutUnitsPerWorldUnit;
    return BoundsAround(Rect::FromMinMax(size / -2.0f, size / 2.0f));
}

}  // namespace Engine
