/*
 * Renders a whole picture in a fixed order: cameras with targets, the window clear, screen
 * cameras, overlays, then the main camera's over-UI stage and debug lines. The picture is drawn
 * straight into the screen's surface, or into an intermediate target that is then stretched over
 * the screen when the render scale is not 1 or multisampling is on. `DrawTargets` sorts the camera
 * list that `DrawCameras` reads later, so it has to run first. A capture takes the same path with
 * a texture in the window's place, while `Render` draws a single camera outside it.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Stroker.h"

namespace Engine {
namespace {

// Not owned: the constructor sets it and the destructor clears it.
FrameRenderer* currentRenderer = nullptr;

}  // namespace

struct FrameRenderer::Passes {
    /// Clears `window`, and draws the picture into `screen`, which lies in it.
    void DrawFrame(const Surface& window, const Surface& screen);
    void DrawLayers(const Surface& surface);
    /// Before the window is bound: its clear then waits for the screen's pass, and a software
    /// renderer does not finish a pass for the clear alone.
    void DrawTargets();
    void DrawCameras(const Surface& screen);
    void DrawOverlays(Vec2 size);
    void DrawDebugLines(const Camera& camera, Vec2 size);

    // Declared first because the batcher and the camera pass hold on to it: members are built in
    // this order and destroyed in reverse.
    Gpu gpu;
    Batcher batcher{gpu};
    CameraPass cameraPass{gpu, batcher};
    ScratchTarget scaled;
    Stroker stroker;
    // Rebuilt by `DrawTargets` for each picture and read again by `DrawCameras`.
    std::vector<Ref<Camera>> cameras;
};

void FrameRenderer::Passes::DrawFrame(const Surface& window, const Surface& screen) {
    // At 0.5, a screen of 1920 by 1080 is drawn as 960 by 540 and stretched back by the fill at
    // the end.
    const float scale = std::clamp(RenderSettings::current().renderScale, 0.05f, 2.0f);
    const int samples = RenderSettings::current().antialiasing;
    // Null means drawing straight into the screen. Multisampling needs the target even at scale 1,
    // since the samples are copied into it before the fill reads it.
    const RenderTarget* picture =
        scale == 1 && samples < 2 ? nullptr : &scaled.Sized(screen.size() * scale);
    // `work` is what gets drawn into and `plain` is where the finished picture ends up; without
    // multisampling they are the same surface.
    const Surface plain = picture ? gpu.SurfaceOf(*picture) : screen;
    const Surface work =
        samples < 2 ? plain : gpu.Multisampled(plain.area.width, plain.area.height, samples);

    // The targets' textures too are kept at the size that this picture wants.
    gpu.textures().BeginFrame(work.area.width);
    DrawTargets();
    // The clear covers the whole window, so whatever lies outside `screen` stays as black bars.
    gpu.Bind(window);
    gpu.Clear(Color::black);
    if (picture) {
        gpu.Bind(work);
        gpu.Clear(Color::black);
    }
    DrawLayers(work);
    if (picture) {
        if (samples >= 2) gpu.Copy(work, plain);
        Material copy;
        // The default blend, Alpha, would mix the picture with the black beneath it wherever its
        // alpha is below 1.
        copy.blend = BlendMode::Opaque;
        gpu.Bind(screen);
        cameraPass.Fill(copy, picture, screen.size());
    }
    gpu.Submit();
    gpu.textures().EndFrame();
}

void FrameRenderer::Passes::DrawLayers(const Surface& surface) {
    DrawCameras(surface);
    // Bound again so that the overlays do not depend on what the camera passes left bound.
    gpu.Bind(surface);
    DrawOverlays(surface.size());
    if (const Camera* camera = Camera::main()) {
        cameraPass.DrawStage(*camera, RenderStage::OverUi, surface.size());
        DrawDebugLines(*camera, surface.size());
    }
}

void FrameRenderer::Passes::DrawTargets() {
    // Targets come first, as the screen may show them.
    const auto rank = [](const Ref<Camera>& camera) {
        // False sorts before true, so a target camera of depth 5 still precedes a screen camera of
        // depth -1; within each group the lower depth is drawn first.
        return std::pair(!camera->target, camera->depth);
    };
    cameras.clear();
    for (const Ref<Camera>& camera : RenderScene::current().cameras) {
        // Inserting at the upper bound keeps cameras of equal rank in the scene's order.
        cameras.insert(std::ranges::upper_bound(cameras, rank(camera), {}, rank), camera);
    }
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->target) cameraPass.Draw(*camera, gpu.SurfaceOf(*camera->target));
    }
}

void FrameRenderer::Passes::DrawCameras(const Surface& screen) {
    for (const Ref<Camera>& camera : cameras) {
        if (camera && !camera->target) cameraPass.Draw(*camera, screen);
    }
}

void FrameRenderer::Passes::DrawOverlays(Vec2 size) {
    auto& overlays = RenderScene::current().overlays;
    overlays.remove_if([](const RenderScene::Overlay& overlay) { return !overlay.owner; });
    // Overlays are laid out in screen units, not in the surface's pixels, so their layout stays
    // the same when the render scale changes `size`.
    const Vec2 screen = Screen::size();
    // The depth range is wide so that things may turn out of the screen's plane.
    const Mat4 projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1e5f, 1e5f);
    for (const RenderScene::Overlay& overlay : overlays) {
        batcher.Begin(projection, size);
        // Tested again because an overlay drawn earlier in this loop may have ended this one's
        // owner.
        if (overlay.owner) Guarded([&] { overlay.draw(batcher); });
        batcher.End();
    }
}

void FrameRenderer::Passes::DrawDebugLines(const Camera& camera, Vec2 size) {
    batcher.Begin(camera.viewProjection(), size);
    for (const auto& [corners, color] : DebugDraw::faces()) {
        const Pixel ink = Pixel::From(color);
        const Vertex vertices[] = {
            {corners[0], {}, ink}, {corners[1], {}, ink}, {corners[2], {}, ink}};
        const uint32_t indices[] = {0, 1, 2};
        batcher.DrawTriangles(vertices, indices);
    }
    for (const DebugDraw::Segment& segment : DebugDraw::segments()) {
        // A segment that runs only along z has no direction in the plane in which strokes are
        // widened.
        if (Vec2(segment.from) == Vec2(segment.to)) continue;
        // One pixel's size in the world serves as the half width, so lines stay about two pixels
        // wide at any zoom.
        const float pixel = batcher.PixelSize(segment.from);
        const Stroker::Point path[] = {{segment.from, pixel, 0, segment.color},
                                       {segment.to, pixel, 1, segment.color}};
        const Mesh& mesh = stroker.Build(path, false, false, pixel);
        batcher.DrawTriangles(mesh.vertices, mesh.indices);
    }
    batcher.End();
}

FrameRenderer::FrameRenderer() : passes_(std::make_unique<Passes>()) {
    currentRenderer = this;
}

FrameRenderer::~FrameRenderer() {
    currentRenderer = nullptr;
}

FrameRenderer* FrameRenderer::current() {
    return currentRenderer;
}

void FrameRenderer::Draw(const Viewport& viewport, int windowWidth, int windowHeight) {
    const Viewport window{0, 0, windowWidth, windowHeight};
    // An empty viewport gets no passes, so no target of zero size is requested; the window is only
    // cleared.
    if (viewport.width > 0 && viewport.height > 0)
        return passes_->DrawFrame({0, window}, {0, viewport, viewport == window});
    passes_->gpu.Bind({0, window});
    passes_->gpu.Clear(Color::black);
    passes_->gpu.Submit();
}

Bitmap FrameRenderer::Capture(int width, int height) {
    const RenderTarget target(width, height);
    const Surface surface = passes_->gpu.SurfaceOf(target);
    passes_->DrawFrame(surface, surface);
    Bitmap picture = passes_->gpu.Read(surface);
    // Blending can leave partial alpha in the target, but a capture is meant to be opaque.
    for (Pixel& pixel : picture.pixels()) pixel.a = 255;
    return picture;
}

void FrameRenderer::Render(Camera& camera) {
    if (!camera.target) throw std::logic_error("The camera has no target to render into");
    passes_->cameraPass.Draw(camera, passes_->gpu.SurfaceOf(*camera.target));
    passes_->gpu.Submit();
}

}  // namespace Engine
