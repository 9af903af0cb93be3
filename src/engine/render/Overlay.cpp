/*
 * Keeps the scene's overlays sorted as they are added: the upper bound places a new one behind
 * those of equal order.
 */
#include "engine/render/Overlay.h"

#include <algorithm>

#include "engine/render/RenderScene.h"

namespace Engine {

void AddOverlay(Object& owner, int order, std::function<void(Batcher&)> draw) {
    auto& overlays = RenderScene::current().overlays;
    const auto place = std::ranges::upper_bound(overlays, order, {}, &RenderScene::Overlay::order);
    overlays.insert(place, {owner, order, std::move(draw)});
}

}  // namespace Engine
