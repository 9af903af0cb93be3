#include "content/screens/ToyPortrait.h"

#include "content/levels/Depths.h"
#include "content/ui/Pictures.h"
#include "engine/render/Texture.h"
#include "sewing/level/SewingManager.h"
#include "sewing/toy/SewingHole.h"
#include "sewing/toy/SewingToy.h"

namespace Brova::Content {
namespace {

Bounds AroundHoles(const SewingManager& level) {
    constexpr float margin = 1.5f;
    Vec3 min(0);
    Vec3 max(0);
    for (const Ref<SewingHole>& hole : level.holes) {
        min = glm::min(min, hole->node().position());
        max = glm::max(max, hole->node().position());
    }
    return Bounds::FromMinMax(min - margin, max + margin);
}

}  // namespace

ToyPortrait& ToyPortrait::Create(Parent parent, Spot spot, Vec2 size) {
    Image& sky = Rounded(parent, spot, size - Vec2(80, 20), Color::FromHex(0x2F2260));
    auto& portrait = Picture(parent, "", spot, size).node().Add<ToyPortrait>();
    portrait.nightSky = sky.node();
    return portrait;
}

void ToyPortrait::OnEnable() {
    auto& image = node().Get<Image>();
    const Ref<SewingManager> level = SewingManager::instance;
    const bool hasToy = level && level->toy && level->toy->PartsCount() > 0;
    image.setEnabled(bool(level));
    nightSky->SetActive(level && !hasToy);
    if (!level) return;

    const Vec2 size = image.rectTransform().size();
    const Vec2i pixels = glm::max(size * Canvas::overlayScale(), 1.f);
    const Bounds subject = hasToy ? level->toy->CalcBounds() : AroundHoles(*level);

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
