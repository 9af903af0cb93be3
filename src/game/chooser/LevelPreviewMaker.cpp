/*
 * Renders a picture of each level template and saves it as a PNG. For each level, the copies of
 * the one before are destroyed, a background and a toy are placed under the container, and the
 * camera draws them once into an off-screen target. The toy comes from a ToyObject, which has to
 * build its copy before it is measured, because the fit into the box depends on the bounds of that
 * copy.
 */
#include "game/chooser/LevelPreviewMaker.h"

#include <algorithm>

#include "engine/host/App.h"
#include "engine/render/Texture.h"
#include "game/levels/BrovaLevelView.h"
#include "sewing/chains/StarChainImage.h"
#include "sewing/development/DebugUtils.h"
#include "sewing/toy/SewingToy.h"

namespace Brova {
namespace {

constexpr float backgroundHeight = 40;
constexpr float backgroundDepth = 5;

/// Anywhere in the level: a star chain's sky hangs under its camera.
const MeshRenderer* FindBackground(const Node& level) {
    for (const MeshRenderer* renderer : level.FindAllInChildren<MeshRenderer>()) {
        if (renderer->node().name == "Background") return renderer;
    }
    return nullptr;
}

/// A star chain has no toy, and shows the picture that its stars trace.
LevelPreviewMaker::ToyObject SubjectOf(const Node& level) {
    LevelPreviewMaker::ToyObject subject;
    if (const auto* toy = level.FindInChildren<SewingToy>()) {
        subject.Init(*toy);
    } else if (const auto* stars = level.FindInChildren<StarChainImage>()) {
        // Without a torn counterpart, the picture keeps the pose of its own node.
        subject.AddToyPart(stars->colorImage->node(), nullptr, false);
    }
    return subject;
}

}  // namespace

std::filesystem::path LevelPreviewMaker::OutputFolder() {
    return App::dataFolder() / "Brova" / "LevelsPreviews";
}

void LevelPreviewMaker::MakeLevelPreview() {
    for (const Ref<BrovaLevelView>& level : levels) {
        InstantiateLevel(*level);
        SavePreviewToFile(OutputFolder() / (level->node().name + ".png"));
        // Returning before RemoveLevel leaves the copies in the scene. The next InstantiateLevel
        // clears them.
        if (onlyFirst) return;  // It stays on show.
        RemoveLevel();
    }
}

void LevelPreviewMaker::InstantiateLevel(const BrovaLevelView& level) {
    RemoveLevel();
    // The camera looks at the middle of the box's height and keeps its own depth.
    camera->node().setLocalPosition({0, maxSize.y / 2, camera->node().localPosition().z});
    InstantiateBackground(level);
    InstantiateToy(level);
}

void LevelPreviewMaker::InstantiateBackground(const BrovaLevelView& level) {
    const MeshRenderer* background = FindBackground(level.node());
    if (!background) return;

    auto& copy = Instantiate(*background, &*toyContainer);
    activeBackground = copy.node();
    activeBackground->setLocalPosition({0, maxSize.y / 2, backgroundDepth});
    // The bounds have to be measured at scale 1, since the final factor is the wanted height over
    // the measured one: a background 20 high gets 40 / 20 = 2.
    activeBackground->setLocalScale(1);
    activeBackground->setLocalScale(backgroundHeight / copy.bounds().size().y);
}

void LevelPreviewMaker::InstantiateToy(const BrovaLevelView& level) {
    ToyObject toy = SubjectOf(level.node());
    if (toy.isEmpty()) return;
    acctiveToy = toy.MakeToy();
    acctiveToy->SetParent(&*toyContainer, Keep::LocalPose);

    // Measured only after MakeToy and SetParent, so that the bounds are those of the copy in its
    // place under the container.
    const Bounds bounds = toy.CalcBounds();
    // The tighter side decides: a toy of 2 by 2 in a box of 4 by 6 gets min(2, 3) = 2.
    const float fit = std::min(maxSize.x / bounds.size().x, maxSize.y / bounds.size().y);
    const float scale = fit * level.scaleInClsoet;
    // The toy grows from its foot, which is where that of a toy centred in the box would be.
    const Vec3 foot = bounds.center - Vec3(0, bounds.extents.y, 0) - toyContainer->position();
    // Uses the plain fit without the level's own closet scale, so that scale does not shift the
    // foot. In a box 6 high, a toy with a vertical extent of 1 and a fit of 2 stands at 3 - 2 = 1.
    const Vec3 ground(0, maxSize.y / 2 - fit * bounds.extents.y, 0);
    acctiveToy->setLocalScale(scale);
    acctiveToy->setLocalPosition(level.offsetInCloset + ground - scale * foot);
}

void LevelPreviewMaker::SavePreviewToFile(const std::filesystem::path& filename) {
    const Vec2i size = camera->pixelSize();
    const auto picture = std::make_shared<RenderTarget>(size.x, size.y);
    const auto previous = std::exchange(camera->target, picture);
    camera->Render();
    // The former target is put back before the pixels are read, so the camera is redirected for
    // this one render only.
    camera->target = previous;
    picture->ReadPixels().SavePng(filename);
}

void LevelPreviewMaker::RemoveLevel() {
    if (activeBackground) DestroyNow(*activeBackground);
    if (acctiveToy) DestroyNow(*acctiveToy);
}

void LevelPreviewMaker::OnFrame() {
    const Vec3 halfWidth(maxSize.x / 2, 0, 0);
    DebugUtils::DrawRect(node().position() - halfWidth,
                         node().position() + halfWidth + Vec3(0, maxSize.y, 0), Color::red);
}

}  // namespace Brova
