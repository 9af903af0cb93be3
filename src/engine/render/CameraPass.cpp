/*
 * Paints a camera's picture onto a surface: background and world first, then bloom, then outlines,
 * between the camera's two events. CollectSeen picks and sorts the renderers, and DrawStage feeds
 * them to the shared batcher in that order. The effects draw into scratch targets and then blend
 * the result onto the surface through Fill or a rectangle. Begin and End of the batcher enclose
 * each pass, and the surface must be bound before Begin.
 */
#include "engine/render/CameraPass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

// The blur's radius is divided into this many steps, and the glow's targets are sized so that a
// step spans `texelsPerBlurTap` texels.
constexpr float blurTapsToASide = 3;
constexpr float texelsPerBlurTap = 1.5f;

template <class T>
const T* FindEnabled(const Node& node) {
    const T* component = node.Find<T>();
    return component && component->enabled() ? component : nullptr;
}

/// Maps 0..1 onto the whole surface.
Mat4 UnitSquare() {
    return glm::ortho(0.0f, 1.0f, 0.0f, 1.0f);
}

}  // namespace

Atmosphere AtmosphereFor(const Camera& camera) {
    Atmosphere atmosphere;
    size_t count = 0;
    for (const Ref<PointLight>& light : RenderScene::current().lights) {
        // Lights beyond the maximum are dropped in list order, whatever their distance. A range of
        // 0 would divide by zero below.
        if (count == PointLight::maxActive || light->range <= 0) continue;
        const Color color = light->color * light->intensity;
        atmosphere.lightPlaces[count] = {light->node().position(),
                                         1 / (light->range * light->range)};
        atmosphere.lightColors[count++] = {color.r, color.g, color.b, 0};
    }
    atmosphere.lightCount = static_cast<int>(count);

    const RenderSettings& settings = RenderSettings::current();
    atmosphere.fog = settings.fog;
    atmosphere.fogColor = {settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, 1};
    // The plane's dot product with a point (x, y, z, 1) is 0 at the fog's start and 1 at its end:
    // from 10 to 50, a point 30 ahead gives 0.5. The lower bound avoids a division by zero when
    // both are equal.
    atmosphere.fogPlane =
        Vec4(camera.node().forward(), camera.DistanceTo(Vec3(0)) - settings.fogStart) /
        std::max(settings.fogEnd - settings.fogStart, 1e-3f);
    return atmosphere;
}

// The reference points into this object, and a call with another size replaces the target behind
// it. Sizes are rounded and at least 1, so an empty surface still gets a target.
const RenderTarget& ScratchTarget::Sized(Vec2 size) {
    const Vec2i pixels(glm::max(glm::round(size), 1.0f));
    if (!target_ || Vec2i(target_->width(), target_->height()) != pixels)
        target_.emplace(pixels.x, pixels.y);
    return *target_;
}

void CameraPass::Draw(Camera& camera, const Surface& surface) {
    camera.beforeRender.Raise();
    DrawScene(camera, surface, false);

    const Node& node = camera.node();
    const auto* volume = FindEnabled<PostProcessVolume>(node);
    // Bloom needs both components enabled on the camera's node, and a positive intensity and
    // radius; the radius is later a divisor.
    if (volume && FindEnabled<PostProcessLayer>(node) && volume->bloom.intensity > 0 &&
        volume->bloom.radius > 0) {
        DrawBloom(camera, volume->bloom, surface);
    }
    if (FindEnabled<OutlineLayer>(node)) {
        for (const Ref<OutlineEffect>& outline : RenderScene::current().outlines) {
            if (outline->color.a > 0) DrawOutline(camera, *outline, surface);
        }
    }
    camera.afterRender.Raise();
}

void CameraPass::DrawScene(const Camera& camera, const Surface& surface, bool isScratch) {
    gpu_.Bind(surface);
    if (camera.clear != CameraClear::Nothing) {
        // The screen is cleared opaque, while a target keeps the background's own alpha.
        gpu_.Clear(camera.target ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
    } else if (isScratch) {
        // A camera that clears nothing paints over what the surface holds, but a scratch target
        // still holds earlier work.
        gpu_.Clear(Color::clear);
    }
    const auto& sky = RenderSettings::current().sky;
    if (camera.clear == CameraClear::Sky && sky) Fill(*sky, nullptr, surface.size());
    DrawStage(camera, RenderStage::World, surface.size());
}

void CollectSeen(const Camera& camera, RenderStage stage, std::vector<SeenRenderer>& seen) {
    const Vec3 forward = camera.node().forward();
    seen.clear();
    for (const Ref<Renderer>& each : RenderScene::current().renderers) {
        const Renderer& renderer = *each;
        if (renderer.stage != stage || !camera.Sees(renderer.node())) continue;
        // The eye's position is left out, as it would shift all distances by the same amount and
        // not change their order.
        const float distance = glm::dot(renderer.sortingPoint(), forward);
        // A NaN compares false with everything, which would break the ordering that the sort
        // depends on.
        if (std::isnan(distance)) continue;
        seen.push_back({renderer.sortingOrder, distance, renderer.creationIndex(), each});
    }
    std::ranges::sort(seen, {}, [](const SeenRenderer& item) {
        // Lower orders come first, then farther renderers before nearer ones, then older before
        // newer, so ties do not flicker between frames.
        return std::tuple(item.order, -item.distance, item.creationIndex);
    });
}

void CameraPass::DrawStage(const Camera& camera, RenderStage stage, Vec2 size) {
    CollectSeen(camera, stage, items_);
    gpu_.atmosphere = AtmosphereFor(camera);
    batcher_.Begin(camera.viewProjection(), size);
    for (const SeenRenderer& item : items_) {
        // The reference is tested at its turn, because the Draw calls before it have run since the
        // list was collected.
        if (item.renderer) Guarded([&] { item.renderer->Draw(batcher_); });
    }
    batcher_.End();
    // Fill and DrawOutline set no atmosphere, so the camera's lights and fog would otherwise stay
    // set for them.
    gpu_.atmosphere = {};
}

void CameraPass::Fill(const Material& material, const Texture* texture, Vec2 size) {
    batcher_.Begin(UnitSquare(), size);
    batcher_.DrawRect({0, 0, 1, 1}, Color::white, texture, {0, 0, 1, 1}, &material);
    batcher_.End();
}

void CameraPass::DrawOutline(const Camera& camera, const OutlineEffect& outline,
                             const Surface& surface) {
    // Half the size each way means a quarter of the pixels to fill.
    const RenderTarget& silhouette = silhouette_.Sized(surface.size() / 2.0f);
    const Surface mask = gpu_.SurfaceOf(silhouette);
    gpu_.Bind(mask);
    gpu_.Clear(Color::clear);
    batcher_.Begin(camera.viewProjection(), mask.size());
    for (const Ref<Renderer>& target : outline.targets) {
        if (target && target->isRunning() && camera.Sees(target->node())) target->Draw(batcher_);
    }
    // End gives the box in the mask's pixels; dividing makes it a share of the picture. A left
    // edge at 96 of 960 becomes 0.1, which holds on the full surface too.
    const Vec4 covered = batcher_.End() / Vec4(mask.size(), mask.size());
    gpu_.Bind(surface);

    // Dividing by the aspect makes the rim equally thick both ways: at an aspect of 2 the
    // horizontal share is half the vertical one.
    const Vec2 radius = outline.width / Screen::layoutHeight * Vec2(1 / camera.aspect(), 1);
    const Rect rim =
        Rect::FromMinMax(Vec2(covered.x, covered.y) - radius, Vec2(covered.z, covered.w) + radius);
    outline_.SetColor("_Radius", {radius.x, radius.y, 0, 0});
    batcher_.Begin(UnitSquare(), surface.size());
    // The rim serves as rectangle and as texture coordinates, since both run over 0..1 of the same
    // view. Only this box is painted, not the whole surface.
    batcher_.DrawRect(rim, outline.color, &silhouette, rim, &outline_);
    batcher_.End();
}

// Drawing the scene once more, small, costs far less than shrinking a full-sized copy of it.
void CameraPass::DrawBloom(const Camera& camera, const Bloom& bloom, const Surface& surface) {
    // One blur step as a share of the picture, shorter across than up by the aspect.
    const Vec2 step =
        bloom.radius / Screen::layoutHeight / blurTapsToASide * Vec2(1 / camera.aspect(), 1);
    // A vertical step of 0.01 gives a height of 1.5 / 0.01 = 150 texels, so a wider blur works on
    // a smaller picture. It never exceeds the surface.
    const Vec2 size = glm::min(texelsPerBlurTap / step, surface.size());
    const RenderTarget& first = glow_[0].Sized(size);
    const RenderTarget& second = glow_[1].Sized(size);
    DrawScene(camera, gpu_.SurfaceOf(first), true);

    const auto blur = [&](const RenderTarget& from, const RenderTarget& to, Vec2 way,
                          float threshold) {
        blur_.blend = BlendMode::Opaque;
        blur_.SetColor("_Step", {way.x, way.y, 0, 0});
        blur_.SetFloat("_Threshold", threshold);
        gpu_.Bind(gpu_.SurfaceOf(to));
        Fill(blur_, &from, size);
    };
    // Blurring across and then up needs far fewer samples than a square of them. The two targets
    // swap roles, so the result ends in `first`; the bloom's threshold goes to the first pass
    // alone.
    blur(first, second, {step.x, 0}, bloom.threshold);
    blur(second, first, {0, step.y}, -1);

    addedGlow_.blend = BlendMode::Additive;
    addedGlow_.setColor((Color::white * bloom.intensity).WithAlpha(1));
    // The blur left a scratch target bound.
    gpu_.Bind(surface);
    Fill(addedGlow_, &first, surface.size());
}

}  // namespace Engine
