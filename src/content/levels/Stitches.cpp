#include "content/levels/Stitches.h"

#include "content/levels/Pieces.h"
#include "engine/render/LineRenderer.h"
#include "sewing/chains/SewChainManager.h"
#include "sewing/chains/StarChainThread.h"
#include "sewing/thread/SkinLineRenderers.h"

namespace Brova::Content {
namespace {

constexpr float yarnWidth = 0.28f;
constexpr float wideWidth = 0.42f;
constexpr float closedCurveWidth = 0.15f;  // What the renderer gives a closed stitch.
constexpr float skinLength = 10;           // The level replaces it with its own.

/// The thread textures repeat once in four widths.
constexpr float Tiling(float width) {
    return 1 / (4 * width);
}

Material ThreadMaterial(const char* picture, const char* shader = "Sewing/Thread") {
    Material material(shader, LoadTexture(std::string("ui/sewing/thread-") + picture));
    material.lit = true;
    return material;
}

/// Gives each stitch of a level the next of a list of colours.
class ThreadDye : public Component {
public:
    std::vector<Color> colors;

protected:
    void OnFirstFrame() override {
        const Color color = colors[size_t(node().siblingIndex()) % colors.size()];
        auto& renderer = node().Get<SewingThreadLineRenderer>();
        renderer.lineRenderer->material.setColor(color);
        renderer.SetHeadColor(color);
    }
};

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
    line.widthMultiplier = width / closedCurveWidth;
    line.shadowColor = shadowColor.WithAlpha(0.26f);
    line.shadowOffset = {0.06f, -0.1f};

    AddSewingSprite(node, "head-ball", 0, 0.62f);

    auto& renderer = node.Add<ThreadRenderer>();
    renderer.textureTiling = Tiling(width);
    return renderer;
}

LineSkin SkinWith(const SewingThreadLineRenderer& renderer, std::uint32_t headColor) {
    return {.lineMaterial = renderer.node().Get<LineRenderer>().material,
            .linePrefab = renderer.node().Get<SewingLinePainter>(),
            .overrideHeadColor = true,
            .headColor = Color::FromHex(headColor)};
}

LineSkin RainbowSkin() {
    auto& renderer =
        BuildStitch<SewingRainbowLineRenderer>(ThreadMaterial("rainbow"), yarnWidth, skinLength);
    renderer.rainbowTextureTiling = Tiling(yarnWidth) / 2;
    renderer.speed = -0.35f;
    return SkinWith(renderer, 0xFFD95A);
}

LineSkin LaserSkin() {
    Material material = ThreadMaterial("laser", "Sewing/Laser");
    material.SetTexture("_SecondTex", LoadTexture("ui/sewing/thread-laser-second"));
    material.setColor(Color::FromHex(0xFF3DA6));
    auto& renderer = BuildStitch<SewingLaserRayLineRenderer>(material, wideWidth, skinLength);
    renderer.rainbowTextureTiling = Tiling(wideWidth);
    renderer.rainbowTextureOffsetY = 0;
    renderer.speed = -1.6f;
    renderer.speed2 = 0.9f;
    renderer.node().Get<LineRenderer>().shadowColor = Color::clear;

    LineSkin skin = SkinWith(renderer, 0xFF9AD2);
    skin.usePostProcessing = true;
    return skin;
}

}  // namespace

Material YarnMaterial() {
    return ThreadMaterial("red");
}

Material UndyedMaterial() {
    return ThreadMaterial("grey");
}

LineSkin BuildLineSkin(ThreadLook look) {
    switch (look) {
        case ThreadLook::Yarn: break;
        case ThreadLook::Candy: return {.lineMaterial = ThreadMaterial("candy")};
        case ThreadLook::Pearls:
            return SkinWith(BuildStitch<SewingThreadLineRenderer>(ThreadMaterial("pearls"),
                                                                  wideWidth, skinLength),
                            0xFFF6F0);
        case ThreadLook::Gold:
            return SkinWith(
                BuildStitch<SewingGoldLineRenderer>(ThreadMaterial("gold"), yarnWidth, skinLength),
                0xFFC83C);
        case ThreadLook::SpiderWeb:
            return SkinWith(BuildStitch<SewingSpiderWebLineRenderer>(ThreadMaterial("web"),
                                                                     wideWidth, skinLength),
                            0xFFFFFF);
        case ThreadLook::Rainbow: return RainbowSkin();
        case ThreadLook::Laser: return LaserSkin();
    }
    return {.lineMaterial = YarnMaterial()};
}

SewingLinePainter& BuildYarnStitch(float length, const std::vector<Color>& dyes) {
    Node& node = BuildStitch<SewingThreadLineRenderer>(YarnMaterial(), yarnWidth, length).node();
    if (!dyes.empty()) node.Add<ThreadDye>().colors = dyes;
    return node.Get<SewingLinePainter>();
}

SewingLinePainter& BuildSewChainStitch(float length) {
    auto& renderer = BuildStitch<SewChainThreadLineRenderer>(YarnMaterial(), yarnWidth, length);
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
