/*
 * Paints the current level's subject into a UI rectangle through a camera of its own. Enabling
 * creates that camera and frames the subject, drawing uses it, and disabling destroys it. If there
 * is no level at the moment of enabling, nothing is drawn until the next enabling.
 */
#include "content/screens/ToyPortrait.h"

#include "content/levels/Depths.h"
#include "engine/render/Renderer.h"
#include "sewing/chains/StarChainImage.h"
#include "sewing/chains/StarChainManager.h"
#include "sewing/toy/SewingToy.h"

namespace Brova::Content {
namespace {

Bounds SubjectOf(const SewingManager& level) {
    // A star chain level is measured by its colour image, other levels by their toy.
    if (const auto* chain = dynamic_cast<const StarChainManager*>(&level)) {
        return chain->levelImage->colorImage->bounds();
    }
    return level.toy->CalcBounds();
}

}  // namespace

ToyPortrait& ToyPortrait::Create(Parent parent, Spot spot, Vec2 size) {
    auto& portrait = Box(parent, "Portrait", spot, size).Add<ToyPortrait>();
    portrait.raycastTarget = false;
    return portrait;
}

void ToyPortrait::OnEnable() {
    Graphic::OnEnable();
    const Ref<SewingManager> level = SewingManager::instance;
    if (!level) return;

    // The size is read once, here. With a rectangle of 720 by 570 and extents of 4 by 3, the
    // height asks for 3.06 and the width for 4 * 1.12 * 570 / 720, about 3.55, so the larger 3.55
    // wins.
    const Vec2 size = rectTransform().size();
    const Bounds subject = SubjectOf(*level);

    // Under the level's camera, so that it goes with the level.
    Node& holder = level->camera->node().AddChild("PortraitCamera");
    holder.setPosition({subject.center.x, subject.center.y, depth::camera});
    Camera& camera = holder.Add<Camera>();
    camera.setEnabled(false);
    camera.isMain = false;
    // The far plane ends 0.1 short of the background's depth, which is what keeps the background
    // out of the picture.
    camera.farClip = depth::background - depth::camera - 0.1f;
    // A rocking toy may be caught at its narrowest, so its width gets more room.
    camera.orthographicSize =
        std::max({subject.extents.y * 1.02f, subject.extents.x * 1.12f * size.y / size.x, 1.f});
    camera_ = camera;
}

void ToyPortrait::OnDisable() {
    if (camera_) Destroy(camera_->node());
    camera_ = nullptr;
    Graphic::OnDisable();
}

void ToyPortrait::Draw(Batcher& batcher, const Color& tint) {
    if (camera_) camera_->DrawInto(batcher, rectTransform().rect(), color * tint);
}

}  // namespace Brova::Content
