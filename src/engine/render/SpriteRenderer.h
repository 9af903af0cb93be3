#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite in the world with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    /// World units, in place of the sprite's own size. A sliced sprite keeps its borders, a
    /// repeating one is tiled, any other is stretched.
    std::optional<Vec2> size;

    /// What the sprite covers in the node's space.
    Rect localRect() const;

    void Draw(Batcher& batcher) override;
    Bounds bounds() const override;
};

}  // namespace Engine
