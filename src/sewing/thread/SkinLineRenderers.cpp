/*
 * Gives the thread its animated looks. The rainbow and laser looks scroll their textures with time
 * and scale them by the thread's length, so the pattern keeps its size as the thread grows; the
 * gold one only has the point lights enabled, if there are any.
 */
#include "sewing/thread/SkinLineRenderers.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "sewing/thread/PointLights.h"
#include "sewing/thread/SewingLinePainter.h"

namespace Sewing {

void SewingGoldLineRenderer::OnCreate() {
    SewingThreadLineRenderer::OnCreate();
    if (PointLights::instance) PointLights::instance->EnableLights();
}

void SewingRainbowLineRenderer::UpdateLineMaterial(float length) {
    offset += speed * Time::deltaTime();
    // With a tiling of 2 and a length of 3 the scale is 6 and the shift -6, so the far end reads
    // the texture at offset. Once closed, the shift stays.
    if (!linePainter->isClosed) textureOffsetLength = -rainbowTextureTiling * length;

    Material& material = lineRenderer->material;
    material.setMainTextureScale({rainbowTextureTiling * length, 1});
    material.setMainTextureOffset({textureOffsetLength + offset, 1});
    material.SetFloat("_DotOffset", offset);
}

void SewingLaserRayLineRenderer::UpdateLineMaterial(float length) {
    offset += speed * Time::deltaTime();
    offset2 += speed2 * Time::deltaTime();
    if (!linePainter->isClosed) textureOffsetLength = -rainbowTextureTiling * length;

    Material& material = lineRenderer->material;
    const Vec2 scale(rainbowTextureTiling * length, rainbowTextureTilingY);
    // Both textures share scale and shift, and differ only in their scroll.
    material.SetTextureScale("_MainTex", scale);
    material.SetTextureScale("_SecondTex", scale);
    material.SetTextureOffset("_MainTex", {textureOffsetLength + offset, rainbowTextureOffsetY});
    material.SetTextureOffset("_SecondTex", {textureOffsetLength + offset2, rainbowTextureOffsetY});
    material.SetFloat("_DotOffset", offset);
}

}  // namespace Sewing
