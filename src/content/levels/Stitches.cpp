/*
 * Builds the stitch templates and the line skins that dress the thread. BuildStitch assembles what
 * all stitches have in common: painter, rope, line, head and thread renderer. The yarn, sew chain
 * and star chain builders call it directly, while BuildLineSkin goes through DressStitch for looks
 * that need their own renderer or width. A skin's material must be finished before DressStitch,
 * which passes it by value to the template.
 */
#include "content/levels/Stitches.h"

#include "content/levels/Pieces.h"
#include "engine/render/LineRenderer.h"
#include "sewing/chains/SewChainManager.h"
#include "sewing/chains/StarChainThread.h"
#include "sewing/thread/SkinLineRenderers.h"

namespace Brova::Content {
namespace {

constexpr float closedCurveWidth = 0.15f;  // What the renderer gives a closed stitch.
constexpr float skinLength = 10;           // The level replaces it with its own.

/// The thread textures repeat once in four widths.
constexpr float Tiling(float width) {
    // At the yarn's width of 0.28 this is 1 / 1.12, about 0.89 repeats per unit. The width must
    // not be 0.
    return 1 / (4 * width);
}

Material ThreadMaterial(const std::string& picture, const char* shader = "Sewing/Thread") {
    Material material(shader, LoadTexture("ui/sewing/thread-" + picture));
    material.lit = true;
    return material;
}

/// Gives each stitch of a level the next of a list of colours.
class ThreadDye : public Component {
public:
    std::vector<Color> colors;

protected:
    void OnFirstFrame() override {
        // Stitches take colours by their place among their siblings: with three colours, the
        // stitch at index 4 gets colour 1. The list must not be empty, or the remainder would
        // divide by zero.
        const Color color = colors[size_t(node().siblingIndex()) % colors.size()];
        auto& renderer = node().Get<SewingThreadLineRenderer>();
        renderer.lineRenderer->material.setColor(color);
        renderer.SetHeadColor(color);
    }
};

// The renderer, painter and rope are types of the caller's choice, so a chain can bring its own
// while the line's look stays the same. The result is a template, and callers reach the other
// components through its node.
template <class ThreadRenderer, class Painter = SewingLinePainter, class Rope = SewingThreadSpine>
ThreadRenderer& BuildStitch(Material material, float width, float length) {
    Node& node = Node::CreateTemplate("Stitch");
    // Softer than the default, so that a long drag stays gentle.
    node.Add<Painter>().pullingMaxForce = 2.5f;

    auto& rope = node.Add<Rope>();
    rope.maxLength = length;
    rope.fixLastPoint = true;
    rope.fixMaxLength = true;

    auto& line = node.Add<LineRenderer>();
    line.material = std::move(material);
    line.widthCurve = {
        {0, closedCurveWidth}, {0.5f, closedCurveWidth * 1.06f}, {1, closedCurveWidth}};
    // The curve is drawn in terms of closedCurveWidth and scaled here to the wanted width: for
    // 0.28 the factor is about 1.87, giving 0.28 at the ends and about 0.297 in the middle.
    line.widthMultiplier = width / closedCurveWidth;
    line.shadowColor = shadowColor.WithAlpha(0.26f);
    line.shadowOffset = {0.06f, -0.1f};

    AddSewingSprite(node, "head-ball", 0, 0.62f);

    auto& renderer = node.Add<ThreadRenderer>();
    renderer.textureTiling = Tiling(width);
    return renderer;
}

// Also stores the template's painter in the skin, which makes the skin bring its own stitch.
template <class ThreadRenderer>
ThreadRenderer& DressStitch(LineSkin& skin, const ThreadLook& look) {
    auto& renderer = BuildStitch<ThreadRenderer>(skin.lineMaterial, look.width, skinLength);
    skin.linePrefab = renderer.node().template Get<SewingLinePainter>();
    return renderer;
}

void DressRainbow(LineSkin& skin, const ThreadLook& look) {
    skin.lineMaterial.shader = "Sewing/Rainbow";
    auto& renderer = DressStitch<SewingRainbowLineRenderer>(skin, look);
    // Not the same as textureTiling, which BuildStitch sets from the width alone: look.tiling() is
    // half of that for a rainbow.
    renderer.rainbowTextureTiling = look.tiling();
    renderer.speed = -0.35f;
}

void DressLaser(LineSkin& skin, const ThreadLook& look) {
    skin.usePostProcessing = true;
    skin.lineMaterial.shader = "Sewing/Laser";
    skin.lineMaterial.SetTexture("_SecondTex",
                                 LoadTexture("ui/sewing/thread-" + look.picture + "-second"));
    auto& renderer = DressStitch<SewingLaserRayLineRenderer>(skin, look);
    renderer.rainbowTextureTiling = look.tiling();
    renderer.rainbowTextureOffsetY = 0;
    renderer.speed = -1.6f;
    renderer.speed2 = 0.9f;
    // Replaces the shadow that BuildStitch gave the line, so it has to follow DressStitch.
    renderer.node().Get<LineRenderer>().shadowColor = Color::clear;
}

}  // namespace

Material YarnMaterial() {
    return ThreadMaterial("red");
}

Material UndyedMaterial() {
    return ThreadMaterial("grey");
}

float ThreadLook::tiling() const {
    // The rainbow's picture is twice as long as the others.
    return Tiling(width) / (kind == ThreadKind::Rainbow ? 2 : 1);
}

LineSkin BuildLineSkin(const ThreadLook& look) {
    LineSkin skin{.lineMaterial = ThreadMaterial(look.picture),
                  .overrideHeadColor = true,
                  .headColor = look.headColor};
    switch (look.kind) {
        case ThreadKind::Plain:
            // Plain thread of the usual width needs only the material, so linePrefab stays unset.
            // The exact comparison works because the default width is this same constant.
            if (look.width != yarnWidth) DressStitch<SewingThreadLineRenderer>(skin, look);
            break;
        case ThreadKind::Gold:
            skin.lineMaterial.lit = false;  // Its own lights would bleach it.
            DressStitch<SewingGoldLineRenderer>(skin, look);
            break;
        case ThreadKind::SpiderWeb: DressStitch<SewingSpiderWebLineRenderer>(skin, look); break;
        case ThreadKind::Rainbow: DressRainbow(skin, look); break;
        case ThreadKind::Laser: DressLaser(skin, look); break;
    }
    return skin;
}

SewingLinePainter& BuildYarnStitch(float length, const std::vector<Color>& dyes) {
    Node& node = BuildStitch<SewingThreadLineRenderer>(YarnMaterial(), yarnWidth, length).node();
    // Without colours there is no ThreadDye at all, which keeps its remainder from dividing by
    // zero.
    if (!dyes.empty()) node.Add<ThreadDye>().colors = dyes;
    return node.Get<SewingLinePainter>();
}

SewingLinePainter& BuildSewChainStitch(float length) {
    auto& renderer = BuildStitch<SewChainThreadLineRenderer>(YarnMaterial(), yarnWidth, length);
    // Both ends get the curve's own width, not yarnWidth, because widthMultiplier already scales
    // the line up to that.
    renderer._startWidth = renderer._endWidth = closedCurveWidth;
    return renderer.node().Get<SewingLinePainter>();
}

StarChainLinePainter& BuildStarChainStitch(float length) {
    Node& node =
        BuildStitch<StarChainThreadLineRenderer, StarChainLinePainter, StarChainThreadSpine>(
            UndyedMaterial(), 0.22f, length)
            .node();
    node.Get<LineRenderer>().shadowColor = Color::clear;
    return node.Get<StarChainLinePainter>();
}

}  // namespace Brova::Content
