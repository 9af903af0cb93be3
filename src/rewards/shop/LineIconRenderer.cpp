/*
 * Prepares a thread's preview and, for moving kinds, scrolls its material every late frame.
 * Prepare measures the thread first, because the texture's tiling depends on its length. A still
 * rig then gets a render target for its camera; a moving one has the camera switched off.
 */
#include "rewards/shop/LineIconRenderer.h"

#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"

namespace Brova {
namespace {

constexpr Color noDots{0, 0, 0, 0};

/// A target has no mipmaps, so on a small screen a full-sized one would be shown jagged.
int TextureSize() {
    constexpr int fullSize = 512;
    // Scales with the screen's width between 256 and 512: three quarters of the layout width gives
    // 384.
    return std::clamp(RoundToInt(fullSize * Screen::size().x / Screen::layoutWidth), fullSize / 2,
                      fullSize);
}

}  // namespace

void LineIconRenderer::Prepare() {
    // The renderer doubles as the mark that this has run. A second pass would add the length
    // again, since CalcLength sums onto the old value.
    if (lineRenderer) return;
    lineRenderer = node().Get<LineRenderer>();
    CalcLength();
    if (moves()) return camera->setEnabled(false);
    texture =
        std::make_shared<RenderTarget>(TextureSize(), TextureSize(), TargetFormat::HalfFloats);
    camera->target = texture;
}

void LineIconRenderer::CalcLength() {
    const std::vector<Vec3>& points = lineRenderer->points;
    // Fewer than two points leave the length at zero.
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
}

void LineIconRainbowRenderer::UpdateMaterial() {
    // Scaled by the frame time, so the pattern moves at the same pace at any frame rate.
    offset += speed * Time::deltaTime();

    Material& material = lineRenderer->material;
    // Tiling grows with length, so a longer thread repeats the pattern instead of stretching it:
    // 0.5 on a length of 6 gives 3 repeats.
    material.setMainTextureScale({rainbowTextureTiling * length, 1});
    material.setMainTextureOffset({textureOffsetLength + offset, 1});
    material.SetFloat("_DotOffset", offset);
    material.SetFloat("_DottedLine", 1);
    material.SetColor("_DottedLineColor", noDots);
}

void LineIconLaserRayRenderer::UpdateMaterial() {
    // The two layers share a scale but keep their own offsets, so with different speeds they slide
    // across each other.
    offset += speed * Time::deltaTime();
    offset2 += speed2 * Time::deltaTime();

    Material& material = lineRenderer->material;
    const Vec2 scale(rainbowTextureTiling * length, rainbowTextureTilingY);
    material.SetTextureScale("_MainTex", scale);
    material.SetTextureScale("_SecondTex", scale);
    material.SetTextureOffset("_MainTex", {textureOffsetLength + offset, rainbowTextureOffsetY});
    material.SetTextureOffset("_SecondTex", {textureOffsetLength + offset2, rainbowTextureOffsetY});
    material.SetFloat("_DotOffset", offset);
    material.SetColor("_DottedLineColor", noDots);
}

}  // namespace Brova
