#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Gpu.h"

namespace Engine {

class Camera;
class OutlineEffect;
struct Bloom;

/// A renderer that a camera sees, with what sorts it.
struct SeenRenderer {
    int order;
    float distance;
    uint64_t creationIndex;
    Ref<Renderer> renderer;
};

/// Fills `seen` with the renderers of a stage that a camera sees, in the order that it paints them.
void CollectSeen(const Camera& camera, RenderStage stage, std::vector<SeenRenderer>& seen);

/// The lights and fog that a camera's renderers are drawn in.
Atmosphere AtmosphereFor(const Camera& camera);

/// A render target for work in progress, made anew when its size changes.
class ScratchTarget {
public:
    const RenderTarget& Sized(Vec2 size);

private:
    std::optional<RenderTarget> target_;
};

/// Draws what one camera sees, with its effects.
class CameraPass {
public:
    CameraPass(Gpu& gpu, Batcher& batcher) : gpu_(gpu), batcher_(batcher) {}

    void Draw(Camera& camera, const Surface& surface);
    /// Only the renderers of one stage, without background or effects, on the bound surface.
    void DrawStage(const Camera& camera, RenderStage stage, Vec2 size);

    /// Covers the bound surface with a material.
    void Fill(const Material& material, const Texture* texture, Vec2 size);

private:
    void DrawScene(const Camera& camera, const Surface& surface, bool isScratch);
    void DrawOutline(const Camera& camera, const OutlineEffect& outline, const Surface& surface);
    void DrawBloom(const Camera& camera, const Bloom& bloom, const Surface& surface);

    Gpu& gpu_;
    Batcher& batcher_;
    std::vector<SeenRenderer> items_;
    ScratchTarget silhouette_;
    std::array<ScratchTarget, 2> glow_;
    Material outline_{"Effects/Outline"};
    Material blur_{"Effects/Blur"};
    Material addedGlow_;
};

}  // namespace Engine
