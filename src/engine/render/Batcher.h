#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"

namespace Engine {

struct Atmosphere;
class Gpu;
class Texture;
struct Sprite;

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0};
    Pixel color{255, 255, 255, 255};  // Straight alpha.
    float extra = 0;                  // For the shader; text keeps its edge's distance here.
};

/// Everything is drawn through this, in the order of the calls. It joins consecutive shapes of
/// one texture, material and clip into one draw call.
///
/// A null material is the plain one. A null texture is the material's main texture, or white.
class Batcher {
public:
    explicit Batcher(Gpu& gpu) : gpu_(gpu) {}

    /// From the coordinates of the following shapes to the world; in an overlay, to screen pixels.
    /// Under a view, to the view's world instead.
    void SetTransform(const Mat4& transform);
    const Mat4& transform() const { return transform_; }

    /// While it lasts, what is drawn is seen from elsewhere: the world that renderers draw in lies
    /// at `toCurrent` in the coordinates of the transform that was set when it began, and every
    /// colour is multiplied by `tint`. So a renderer's own `Draw` can paint it into a part of
    /// another picture, such as a rectangle of a canvas. Views nest; at its end the transform is
    /// as it was at its start.
    class View {
    public:
        View(Batcher& batcher, const Mat4& toCurrent, const Color& tint = Color::white);
        View(const View&) = delete;
        View& operator=(const View&) = delete;
        ~View();

    private:
        Batcher& batcher_;
        Mat4 view_, transform_;
        Color tint_;
    };

    /// Limits drawing to the screen box around a rectangle under the current transform. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    /// The lights and fog that the following shapes are lit in, in the coordinates that shapes end
    /// up in. Each pass starts without.
    const Atmosphere& atmosphere() const;
    void SetAtmosphere(const Atmosphere& atmosphere);
    /// An atmosphere of the current coordinates, under the transform and view, in those that
    /// shapes end up in. Ranges are scaled as the plane of the picture is.
    Atmosphere Place(const Atmosphere& atmosphere) const;

    /// How long a pixel of the picture is at a point, under the current transform and view.
    float PixelSize(Vec3 point) const;

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                       const Texture* texture = nullptr, const Material* material = nullptr);
    /// The corners go round the quad.
    void DrawQuad(std::span<const Vertex, 4> corners, const Texture* texture = nullptr,
                  const Material* material = nullptr);
    /// Cheaper than a quad: it blends only where the texture needs it, and skips a hollow middle.
    void DrawRect(const Rect& rect, const Color& color, const Texture* texture = nullptr,
                  const Rect& uv = {0, 0, 1, 1}, const Material* material = nullptr);
    /// Stretches the sprite's middle and keeps its borders, at `borderScale` units per layout
    /// unit; they shrink where the rectangle is too small for them.
    void DrawSliced(const Rect& rect, const Color& color, const Sprite& sprite,
                    float borderScale = 1, const Material* material = nullptr);

    /// For the frame's passes: starts on the bound surface, of `size` pixels.
    void Begin(const Mat4& viewProjection, Vec2 size);
    /// Returns the box around all that was drawn: left, bottom, right and top, in pixels.
    Vec4 End();

private:
    void Use(const Texture* texture, const Material& material, bool solid);
    void AddRect(Vec4 box, Vec4 uv, Pixel color);
    void AddSplitRect(Vec4 box, Vec4 uv, Pixel color, const Texture& texture,
                      const Material& material);
    Vec2 ToPixels(Vec3 point) const;
    Vec4 ScreenBox(Vec4 box) const;
    void Flush();

    Gpu& gpu_;
    Mat4 transform_{1};
    Mat4 view_{1};     // From the view's world to the real one.
    Mat4 toWorld_{1};  // The view after the transform.
    Color tint_ = Color::white;
    Mat4 viewProjection_{1};
    Mat4 toClip_{1};
    Vec2 size_{1, 1};
    Vec4 drawn_{0, 0, 0, 0};
    std::vector<Vec4> clips_;  // Left, bottom, right, top, in pixels.

    const Texture* texture_ = nullptr;
    Material material_;
    bool solid_ = false;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace Engine
