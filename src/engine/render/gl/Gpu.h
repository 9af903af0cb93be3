#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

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
};

/// The renderer's back end, on OpenGL ES 3. It lives no longer than its context.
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
    void Clear(const Color& color);
    /// Left, bottom, right and top, in pixels of the bound surface.
    void SetClip(std::optional<Vec4> box);

    Mat4 viewProjection{1};
    Atmosphere atmosphere;

    /// `solid` promises that every pixel comes out opaque.
    void Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
              const Texture* texture, const Material& material, bool solid);

private:
    void BindTexture(unsigned unit, const Texture* texture);
    void SetUniforms(const Program& program, const Material& material);

    TextureStore textures_;
    ShaderStore shaders_;
    Texture white_{Bitmap(1, 1, {255, 255, 255, 255})};
    Surface surface_;
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};  // Vertices and indices.
    Surface multisampled_;
    unsigned sampleBuffer_ = 0;
    int samples_ = 0;
};

}  // namespace Engine
