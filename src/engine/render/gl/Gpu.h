#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/ShaderStore.h"
#include "engine/render/gl/TextureStore.h"

namespace Engine {

/// Somewhere to draw: an area of a framebuffer.
struct Surface {
    unsigned framebuffer = 0;
    Viewport area;
    bool isWhole = true;  // The area is all of the framebuffer.

    Vec2 size() const { return {area.width, area.height}; }
};

/// The lights and fog of a camera's view, as shaders/Common.glsl takes them.
struct Atmosphere {
    int lightCount = 0;
    std::array<Vec4, PointLight::maxActive> lightPlaces{};
    std::array<Vec4, PointLight::maxActive> lightColors{};
    bool fog = false;
    Vec4 fogColor{0, 0, 0, 0};
    Vec4 fogPlane{0, 0, 0, 0};

    bool operator==(const Atmosphere&) const = default;
};

/// The renderer's back end, on OpenGL ES 3. It lives no longer than its context.
///
/// Draws wait until the surface changes or `Submit`. Meanwhile a draw joins an earlier one of the
/// same state when each draw in between touches the pixels of at most one of the two, in an order
/// that lets them trade places; and a draw that covers the surface with opaque pixels drops what
/// waits beneath it: on a software renderer each draw call costs the main thread far more than its
/// pixels do. The main texture's scale and offset travel with the vertices, so threads of one look
/// join although each tiles its texture by its own length. The queue is flushed once part of it
/// is waiting, so that a software renderer's threads start on those pixels while the main thread
/// sets up the rest.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    static Gpu* current();

    TextureStore& textures() { return textures_; }

    Surface SurfaceOf(const RenderTarget& target);
    /// The one multisampled surface. Asking for another size or sample count replaces it.
    Surface Multisampled(int width, int height, int samples);
    /// Between surfaces of one size; resolves a multisampled one.
    void Copy(const Surface& from, const Surface& to);
    /// With premultiplied alpha.
    Bitmap Read(const Surface& surface);

    void Bind(const Surface& surface);
    /// Draws what waits, on the surface that was bound for it.
    void Submit();
    void Clear(const Color& color);
    /// Left, bottom, right and top, in pixels of the bound surface.
    void SetClip(std::optional<Vec4> box);

    Mat4 viewProjection{1};
    Atmosphere atmosphere;

    /// `solid` promises that every pixel comes out opaque.
    void Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
              const Texture* texture, const Material& material, bool solid);

private:
    /// As the shaders take it: `uv` has the main texture's scale and offset, `shapeUv` has not.
    struct TiledVertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
        float extra;
        Vec2 shapeUv;
    };

    struct Command {
        const Program* program = nullptr;
        const Texture* texture = nullptr;
        unsigned textureName = 0;  // On the GPU, which textures may share.
        Material material;
        bool opaque = false;
        std::optional<Vec4> clip;
        Mat4 viewProjection{1};
        Atmosphere atmosphere;
        Vec4 box{0, 0, 0, 0};           // Around the pixels that it may touch, as a clip box.
        std::vector<uint32_t> indices;  // Into the vertices that wait.
        bool readsTopLevel = false;     // Its main texture needs no mipmaps but the finest.
    };

    /// Around the pixels that a draw may touch, within the clip.
    Vec4 BoxOf(std::span<const Vertex> vertices) const;
    /// Of the surface, within a command's box.
    float PixelsOf(Vec4 box) const;
    /// Whether a draw shows its main texture nowhere smaller than the finest mipmap, which is then
    /// all that a mipmapped read would take.
    bool ReadsTopLevel(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                       const TextureStore::Entry* texture, const Material& material) const;
    /// Whether a quad hides all of the surface under opaque pixels.
    bool Covers(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                const Material& material, bool opaque) const;
    void Execute(const Command& command, size_t firstIndex);
    /// Drops what waits.
    void Forget();
    void BindTexture(unsigned unit, const Texture* texture);
    void SetUniforms(const Command& command);

    TextureStore textures_;
    ShaderStore shaders_;
    Texture white_{Bitmap(1, 1, {255, 255, 255, 255})};
    Surface surface_;
    std::optional<Vec4> clip_;
    std::optional<Color> pendingClear_;
    std::vector<Command> commands_;  // Slots are kept, so that a steady frame allocates nothing.
    size_t commandCount_ = 0;
    std::vector<TiledVertex> vertices_;
    std::vector<uint32_t> indices_;
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};  // Vertices and indices.
    /// Read the finest mipmap alone, clamped and repeated: a software renderer does that for far
    /// less than it reads a mipmapped texture.
    std::array<unsigned, 2> topLevelSamplers_{};
    unsigned boundSampler_ = 0;
    Surface multisampled_;
    unsigned sampleBuffer_ = 0;
    int samples_ = 0;
};

}  // namespace Engine
