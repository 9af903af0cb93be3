/*
 * Builds a star chain level from its description: the stars, the picture that they reveal, the
 * thread and its head, and the camera's zoom. AddStarChain creates the manager and fills it with
 * what the other functions return. Two small components keep the fades in step each frame, so that
 * the dim stars follow the lit ones and the stitches give way to the picture.
 */
#include "content/levels/StarChainBuilder.h"

#include "content/levels/Depths.h"
#include "content/levels/Guidance.h"
#include "content/levels/LevelDescription.h"
#include "content/levels/Pieces.h"
#include "content/levels/Stitches.h"
#include "content/levels/Tips.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "sewing/chains/StarChainCamera.h"
#include "sewing/chains/StarChainHole.h"
#include "sewing/chains/StarChainImage.h"
#include "sewing/chains/StarChainManager.h"
#include "sewing/chains/StarChainNeedle.h"
#include "sewing/chains/StarChainThread.h"
#include "sewing/hints/SewingTutorial.h"
#include "sewing/thread/SewingLineConfig.h"

namespace Brova::Content {
namespace {

/// The star that shows whether or not its light is on; it fades with the hole's own picture.
class DimStar : public SpriteRenderer {
public:
    // Must be set before the first late frame, as it is read without a check; BuildStar does so.
    Ref<SpriteRenderer> leader;

protected:
    void OnLateFrame() override { color.a = leader->color.a; }
};

/// Fades a stitch out as the picture that it traces fades in.
class YieldToPicture : public Component {
protected:
    void OnLateFrame() override {
        // The path runs through the running manager, so this works only in a star chain whose
        // levelImage and colorImage are set. At a picture alpha of 0.3 the stitch is left with
        // 0.7.
        const auto& picture =
            *SewingManager::instance.As<StarChainManager>()->levelImage->colorImage;
        node().Get<LineRenderer>().material.SetFloat("_Alpha", 1 - picture.material.color().a);
    }
};

// A template for the holes, not a star of the scene. The lit star, its number and the dim star get
// different depths, so that their overlap does not hang on the order in which they are added.
StarChainHole& BuildStar() {
    Node& node = Node::CreateTemplate("Star");
    auto& star = node.Add<StarChainHole>();
    star.activeRadius = 0.8f;
    star.showNumbers = true;
    star.lightScaleDelay = 0.4f;
    star.startColor = Color::FromHex(0xFFE58A) * 0.5f;
    star.sprite = AddSewingSprite(node, "star-lit", depth::overThread);
    star.numberLabel = AddLettering(node, {0.62f, 0.66f, depth::overThread - 0.2f}, 36);

    auto& dim = AddAt(node, "Dim", {0, 0, depth::overThread + 0.1f}).Add<DimStar>();
    dim.sprite = LoadSprite("ui/sewing/star-dim");
    dim.leader = star.sprite;
    dim.node().setLocalScale(0.42f);

    // A second lit star, apart from the one in star.sprite; it starts hidden.
    star.lightDots = {AddSewingSprite(node, "star-lit", depth::overThread).node()};
    star.lightDots[0]->SetActive(false);
    return star;
}

// The description's strip becomes the mesh and its stars become empty "Dot" nodes that mark the
// places.
StarChainImage& AddImage(Node& level, const LevelDescription& description) {
    Node& node = level.AddChild("Constellation");
    auto& picture = AddAt(node, "Picture", {0, 0, depth::backmostPart}).Add<MeshRenderer>();
    picture.mesh = PictureMesh(description.picture);

    auto& image = node.Add<StarChainImage>();
    image.colorImage = picture;
    image.texture = LoadTexture(description.picture.sprite);
    picture.material.setMainTexture(image.texture);
    image.appearDelay = 0.8f;
    image.holePrefab = BuildStar();
    image.dotsContainer = node.AddChild("Stars");
    Node& dots = node.AddChild("Dots");
    for (const Vec2& place : description.stars)
        image.dots.emplace_back(AddAt(dots, "Dot", {place, 0}));
    // Comes last, once the prefab, the container and the dots are in place.
    image.GenerateHoles();
    return image;
}

// The longest step between neighbouring stars plus 3 to spare, but at least 10. Stars at (0, 0),
// (6, 8) and (6, 9) are 10 and 1 apart, which gives 13; a longest step of 5 would give 8 and so
// yields 10.
float ThreadLength(const std::vector<Vec2>& stars) {
    float longest = 0;
    for (size_t i = 1; i < stars.size(); ++i) {
        longest = std::max(longest, glm::distance(stars[i - 1], stars[i]));
    }
    return std::max(10.f, longest + 3);
}

}  // namespace

void AddStarChain(Node& level, Camera& camera, const LevelDescription& description) {
    auto& zoom = camera.node().Add<StarChainCamera>();
    zoom.zoom = 2.5f;
    zoom.zoomDelay = 0.6f;

    Node& node = level.AddChild("Sewing");
    node.Add<SewingLineConfig>();
    auto& manager = node.Add<StarChainManager>();
    manager.camera = camera;
    manager.sewingLinePrefab2 = BuildStarChainStitch(ThreadLength(description.stars));
    // Added to the template, so that the stitches made from it carry the fade.
    manager.sewingLinePrefab2->node().Add<YieldToPicture>();
    manager.lineMaterial = UndyedMaterial();
    manager.lineHeadColor = Color::FromHex(0xFFE58A);
    manager.swichLineIsFront = false;
    manager.levelImage = AddImage(level, description);
    manager.sewingNeedle1Instance = level.AddChild("ThreadHead").Add<StarChainNeedle>();
    DressThreadHead(*manager.sewingNeedle1Instance, camera);
    manager.tutorial = AddGuide(level, camera, {});
}

}  // namespace Brova::Content
