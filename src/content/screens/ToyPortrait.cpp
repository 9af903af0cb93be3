#include "content/screens/ToyPortrait.h"

#include "content/levels/Depths.h"
#include "content/ui/Pictures.h"
#include "engine/render/Texture.h"
#include "sewing/chains/StarChainImage.h"
#include "sewing/chains/StarChainManager.h"
#include "sewing/toy/SewingToy.h"

namespace Brova::Content {
namespace {

Bounds SubjectOf(const SewingManager& level) {
    if (const auto* chain = dynamic_cast<const StarChainManager*>(&level)) {
        return chain->levelImage->colorImage->bounds();
    }
    return level.toy->CalcBounds();
}

}  // namespace

ToyPortrait& ToyPortrait::Create(Parent parent, Spot spot, Vec2 size) {
    return Picture(parent, "", spot, size).node().Add<ToyPortrait>();
}

void ToyPortrait::OnEnable() {
    auto& image = node().Get<Image>();
    const Ref<SewingManager> level = SewingManager::instance;
    image.setEnabled(bool(level));
    if (!level) return;

    const Vec2 size = image.rectTransform().size();
    const Vec2i pixels = glm::max(size * Canvas::overlayScale(), 1.f);
    const Bounds subject = SubjectOf(*level);

    // Under the level's camera, so that it goes with the level.
    Node& holder = level->camera->node().AddChild("PortraitCamera");
    holder.setPosition({subject.center.x, subject.center.y, depth::camera});
    Camera& camera = holder.Add<Camera>();
    camera.target = std::make_shared<RenderTarget>(pixels.x, pixels.y);
    camera.backgroundColor = Color::clear;
    camera.farClip = depth::background - depth::camera - 0.1f;
    // A rocking toy may be caught at its narrowest, so its width gets more room.
    camera.orthographicSize =
        std::max({subject.extents.y * 1.02f, subject.extents.x * 1.12f * size.y / size.x, 1.f});
    image.texture = camera.target;
    camera_ = camera;
}

void ToyPortrait::OnDisable() {
    if (camera_) Destroy(camera_->node());
    node().Get<Image>().texture = nullptr;
}

}  // namespace Brova::Content
