#include "rewards/shop/LinePreviewGraphic.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/PerRun.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stroker.h"
#include "engine/render/Texture.h"
#include "rewards/shop/LineIconRenderer.h"

namespace Brova {
namespace {

struct PreviewScratch {
    std::vector<Stroker::Point> path;
    Stroker stroker;
};

/// The line's points in the world, less those too close to give a direction.
void Trace(const LineRenderer& line, float pixelSize, const Color& tint,
           std::vector<Stroker::Point>& path) {
    path.clear();
    float length = 0;
    for (size_t i = 0; i < line.points.size() + (line.loop ? 1 : 0); ++i) {
        Vec3 position = line.points[i % line.points.size()];
        if (!line.useWorldSpace) position = line.node().ToWorld(position);
        if (!path.empty()) {
            const float step = glm::length(Vec2(position - path.back().position));
            if (!(step > pixelSize / 4)) continue;
            length += step;
        }
        path.push_back({.position = position, .u = length});
    }
    if (path.size() < 2) return;

    for (Stroker::Point& point : path) {
        const float share = point.u / length;
        point.halfWidth =
            std::max(line.widthCurve.Evaluate(share) * line.widthMultiplier, 0.0f) / 2;
        point.color = Lerp(line.startColor, line.endColor, share) * tint;
        if (line.textureMode == LineTextureMode::Stretch) point.u = share;
    }
}

void DrawLine(Batcher& batcher, const LineRenderer& line, const Mat4& toArea, const Color& tint) {
    if (line.points.size() < 2) return;
    auto& [path, stroker] = Service<PreviewScratch>();
    batcher.SetTransform(toArea);
    const float pixelSize = batcher.PixelSize(line.sortingPoint());
    const auto stroke = [&] {
        const Mesh& mesh = stroker.Build(path, line.loop, line.roundCaps, pixelSize);
        batcher.DrawTriangles(mesh.vertices, mesh.indices, nullptr, &line.material);
    };
    if (line.shadowColor.a > 0) {
        Trace(line, pixelSize, tint, path);
        for (Stroker::Point& point : path) {
            point.position += Vec3(line.shadowOffset, 0);
            point.color = (line.shadowColor * tint).WithAlpha(line.shadowColor.a * point.color.a);
        }
        stroke();
    }
    Trace(line, pixelSize, tint, path);
    stroke();
}

void DrawSprite(Batcher& batcher, const SpriteRenderer& sprite, const Mat4& toArea,
                const Color& tint) {
    if (!sprite.sprite) return;
    const Rect rect = sprite.localRect();
    const Mat4 centered =
        glm::translate(toArea * sprite.node().localToWorld(), Vec3(rect.center(), 0));
    batcher.SetTransform(glm::scale(centered, {sprite.flipX ? -1 : 1, sprite.flipY ? -1 : 1, 1}));
    const Rect shape = Rect::FromMinMax(rect.size() / -2.0f, rect.size() / 2.0f);
    const Color color = sprite.color * tint;
    if (sprite.size && !sprite.sprite->slice.empty()) {
        return batcher.DrawSliced(shape, color, *sprite.sprite, 1 / layoutUnitsPerWorldUnit,
                                  &sprite.material);
    }
    const Texture* texture = sprite.sprite->texture.get();
    const bool tiled = texture && texture->wrap() == TextureWrap::Repeat;
    const Vec2 repeats = tiled ? rect.size() / sprite.sprite->worldSize() : Vec2(1);
    batcher.DrawRect(shape, color, texture, {0, 0, repeats.x, repeats.y}, &sprite.material);
}

}  // namespace

void LinePreviewGraphic::Show(LineIconRenderer& rig) {
    rig_ = rig;
    renderers_.clear();
    const Camera& camera = *rig.camera;
    std::vector<std::tuple<int, float, uint64_t, Renderer*>> items;
    for (Renderer* renderer : rig.node().FindAllInChildren<Renderer>()) {
        if (!(camera.layerMask & (1u << renderer->node().layer))) continue;
        const float distance = glm::dot(renderer->sortingPoint(), camera.node().forward());
        items.emplace_back(renderer->sortingOrder, -distance, renderer->creationIndex(), renderer);
    }
    std::ranges::sort(items);
    for (const auto& item : items) renderers_.emplace_back(*std::get<Renderer*>(item));
}

void LinePreviewGraphic::Draw(Batcher& batcher, const Color& tint) {
    if (!rig_ || !rig_->camera) return;
    const Camera& camera = *rig_->camera;
    const Rect area = rectTransform().rect();
    const float halfView = camera.orthographicSize;
    const Vec3 eye = camera.node().position();
    const Mat4 outer = batcher.transform();
    Mat4 toArea = glm::translate(outer, Vec3(area.center(), 0));
    toArea = glm::scale(toArea, Vec3(area.size() / (2 * halfView), 0));
    toArea = glm::translate(toArea, Vec3(-eye.x, -eye.y, 0));

    const Color ink = color * tint;
    for (const Ref<Renderer>& renderer : renderers_) {
        if (!renderer || !renderer->isRunning()) continue;
        if (const auto* line = dynamic_cast<const LineRenderer*>(renderer.get())) {
            DrawLine(batcher, *line, toArea, ink);
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer.get())) {
            DrawSprite(batcher, *sprite, toArea, ink);
        }
    }
    batcher.SetTransform(outer);
}

}  // namespace Brova
