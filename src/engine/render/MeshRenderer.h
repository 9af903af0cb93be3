#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Triangles, painted in their order and visible from both sides.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// A rectangle in the plane z = 0 that shows the whole texture.
    static std::shared_ptr<Mesh> Quad(const Rect& rect);
    /// The rectangle that a sprite renderer would give the sprite.
    static std::shared_ptr<Mesh> Quad(const Sprite& sprite);
};

/// Shows a mesh, textured by the material's main texture.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    void Draw(Batcher& batcher) override;
    Bounds bounds() const override;
};

}  // namespace Engine
