/*
 * Builds simple quads and draws a node's mesh with its material, handing the batcher the vertices
 * in local space along with the node's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace Engine {

std::shared_ptr<Mesh> Mesh::Quad(const Rect& rect) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // The corner is both the share of the rectangle and the texture coordinate.
        mesh->vertices.push_back({Vec3(rect.min() + rect.size() * corner, 0), corner});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(const Sprite& sprite) {
    const Vec2 size = sprite.worldSize();
    // Puts the pivot at the origin: size (2, 1) with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    return Quad(Rect::FromMinMax(-sprite.pivot * size, (1.0f - sprite.pivot) * size));
}

void MeshRenderer::Draw(Batcher& batcher) {
    if (!mesh) return;
    batcher.SetTransform(node().localToWorld());
    batcher.DrawTriangles(mesh->vertices, mesh->indices, nullptr, &material);
}

Bounds MeshRenderer::bounds() const {
    if (!mesh) return Renderer::bounds();
    // Gathered anew on each call, so edits to the mesh show at once, at a cost that grows with its
    // vertices.
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh->vertices) points.push_back(vertex.position);
    return BoundsAround(points, node().localToWorld());
}

}  // namespace Engine
