/*
 * Collects the renderers that the rig's camera can see into a fixed paint order, then draws them
 * into the rectangle through a matrix that stands in for the camera's view. Draw paints nothing
 * until Show has run, and renderers added to the rig later need another Show.
 */
#include "rewards/shop/LinePreviewGraphic.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "rewards/shop/LineIconRenderer.h"

namespace Brova {

void LinePreviewGraphic::Show(LineIconRenderer& rig) {
    rig_ = rig;
    renderers_.clear();
    const Camera& camera = *rig.camera;
    std::vector<std::tuple<int, float, uint64_t, Renderer*>> items;
    for (Renderer* renderer : rig.node().FindAllInChildren<Renderer>()) {
        if (!(camera.layerMask & (1u << renderer->node().layer))) continue;
        const float distance = glm::dot(renderer->sortingPoint(), camera.node().forward());
        // The sort is ascending, so the negated distance puts far before near: distances 9 and 4
        // become keys -9 and -4.
        items.emplace_back(renderer->sortingOrder, -distance, renderer->creationIndex(), renderer);
    }
    std::ranges::sort(items);
    for (const auto& item : items) renderers_.emplace_back(*std::get<Renderer*>(item));
}

void LinePreviewGraphic::Draw(Batcher& batcher, const Color& tint) {
    if (!rig_ || !rig_->camera) return;
    const Camera& camera = *rig_->camera;
    const Rect area = rectTransform().rect();
    const Vec3 eye = camera.node().position();
    Mat4 fromRig = glm::translate(Mat4(1), Vec3(area.center(), 0));
    // The steps apply bottom up: eye to the origin, scale, then centre. With orthographicSize 5, a
    // side of 200 gives 200 / 10 = 20 per world unit.
    fromRig = glm::scale(fromRig, Vec3(area.size() / (2 * camera.orthographicSize), 0));
    fromRig = glm::translate(fromRig, Vec3(-eye.x, -eye.y, 0));

    const Batcher::View view(batcher, fromRig, color * tint);
    for (const Ref<Renderer>& renderer : renderers_) {
        if (renderer && renderer->isRunning()) renderer->Draw(batcher);
    }
}

}  // namespace Brova
