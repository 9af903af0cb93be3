/*
 * Lists renderers in the scene while they are enabled and works out boxes in the world for derived
 * classes.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Node.h"

namespace Engine {

Vec3 Renderer::sortingPoint() const {
    return node().position();
}

void Renderer::OnCreate() {
    // Counted at creation, so disabling and enabling again does not change the order among equals.
    creationIndex_ = ++RenderScene::current().renderersCreated;
}

void Renderer::OnEnable() {
    RenderScene::current().renderers.emplace_back(this);
}

void Renderer::OnDisable() {
    std::erase(RenderScene::current().renderers, this);
}

Bounds Renderer::bounds() const {
    return {node().position()};
}

Bounds Renderer::BoundsAround(std::span<const Vec3> points, const Mat4& toWorld) const {
    // The qualified call skips overrides; a virtual one would recurse forever when an override of
    // `bounds` called this with no points.
    if (points.empty()) return Renderer::bounds();
    Vec3 min(INFINITY);
    Vec3 max(-INFINITY);
    for (const Vec3& point : points) {
        const Vec3 world = toWorld * Vec4(point, 1);
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Bounds::FromMinMax(min, max);
}

Bounds Renderer::BoundsAround(const Rect& localRect) const {
    const Vec2 min = localRect.min();
    const Vec2 max = localRect.max();
    // All four corners are needed, since under a rotation two opposite ones no longer span the
    // box.
    const Vec3 corners[] = {{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}};
    return BoundsAround(corners, node().localToWorld());
}

}  // namespace Engine
