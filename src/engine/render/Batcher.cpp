/*
 * Gathers triangles into one vertex and index list and draws them together for as long as the
 * texture, material, solidity, clip and atmosphere stay the same. Drawing goes between Begin and
 * End. Vertices are moved to world space as they are added, so changing the transform or tint
 * needs no flush, while a change of the shared state flushes first. Large rects may be split so
 * that their opaque part is drawn as solid. The pixels covered are tracked along the way, and End
 * returns their bounds.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Sprite.h"
#include "engine/render/gl/Gpu.h"

// A box is a Vec4 here: left, bottom, right, top.
namespace Engine {
namespace {

// Screen area from which a separate solid part is considered: 200 by 100 pixels is enough, 100 by
// 100 is not.
constexpr float pixelsWorthADrawCall = 128 * 128;
constexpr float huge = std::numeric_limits<float>::max();
// Inside out, so the first point included becomes both corners, and its area counts as 0 until
// then.
const Vec4 emptyBox{huge, huge, -huge, -huge};
const Material plain;

Vec2 Min(Vec4 box) {
    return {box.x, box.y};
}

Vec2 Max(Vec4 box) {
    return {box.z, box.w};
}

Vec4 BoxOf(const Rect& rect) {
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

Vec4 Including(Vec4 box, Vec2 point) {
    return {glm::min(Min(box), point), glm::max(Max(box), point)};
}

// Boxes that lie apart give an inverted result, such as 5 to 2 for 0 to 2 and 5 to 8, which Area
// takes as 0.
Vec4 Overlap(Vec4 a, Vec4 b) {
    return {glm::max(Min(a), Min(b)), glm::min(Max(a), Max(b))};
}

float Area(Vec4 box) {
    return box.z > box.x && box.w > box.y ? (box.z - box.x) * (box.w - box.y) : 0;
}

// Shares run from 0 at the low edge to 1 at the high one: 0.25 to 0.5 of a box from 10 to 30 is 15
// to 20.
Vec4 PartOf(Vec4 box, Vec4 shares) {
    return glm::mix(Vec4(Min(box), Min(box)), Vec4(Max(box), Max(box)), shares);
}

/// Whether the material's pixels are as clear or opaque as the texture's at the given uv.
bool KeepsAlpha(const Material& material) {
    return material.shader == Material::defaultShader && material.blend == BlendMode::Alpha &&
           material.color().a >= 1 && material.GetFloat("_Alpha") >= 1;
}

bool KeepsUv(const Material& material) {
    return material.mainTextureScale() == Vec2(1) && material.mainTextureOffset() == Vec2(0);
}

}  // namespace

void Batcher::Begin(const Mat4& viewProjection, Vec2 size) {
    vertices_.clear();
    indices_.clear();
    gpu_.viewProjection = viewProjection_ = viewProjection;
    size_ = size;
    // The whole screen is the bottom entry and PopClip leaves it in place, so there is always a
    // clip to read.
    clips_.assign(1, Vec4(0, 0, size));
    drawn_ = emptyBox;
    view_ = Mat4(1);
    tint_ = Color::white;
    // Comes after the view and projection are set, since the combined matrices are built from
    // them.
    SetTransform(Mat4(1));
}

Vec4 Batcher::End() {
    Flush();
    gpu_.SetClip(std::nullopt);
    texture_ = nullptr;
    material_ = plain;  // Lets go of its textures.
    return Area(drawn_) > 0 ? drawn_ : Vec4(0);
}

void Batcher::SetTransform(const Mat4& transform) {
    transform_ = transform;
    toWorld_ = view_ * transform;
    toClip_ = viewProjection_ * toWorld_;
}

// Turns the current transform into the base for what is drawn while this lives, and multiplies the
// tint in. The destructor puts back what was saved here, so nested views must end in reverse
// order.
Batcher::View::View(Batcher& batcher, const Mat4& toCurrent, const Color& tint)
    : batcher_(batcher),
      view_(batcher.view_),
      transform_(batcher.transform_),
      tint_(batcher.tint_) {
    batcher.view_ = batcher.toWorld_ * toCurrent;
    batcher.tint_ = tint_ * tint;
    batcher.SetTransform(Mat4(1));
}

Batcher::View::~View() {
    batcher_.view_ = view_;
    batcher_.tint_ = tint_;
    batcher_.SetTransform(transform_);
}

void Batcher::PushClip(const Rect& rect) {
    // What has been gathered so far belongs to the old clip and must be drawn under it.
    Flush();
    // Cut to the enclosing clip, so nesting can only shrink it. A turned rect clips to its upright
    // bounds on the screen.
    clips_.push_back(Overlap(clips_.back(), ScreenBox(BoxOf(rect))));
}

void Batcher::PopClip() {
    Flush();
    if (clips_.size() > 1) clips_.pop_back();
}

const Atmosphere& Batcher::atmosphere() const {
    return gpu_.atmosphere;
}

void Batcher::SetAtmosphere(const Atmosphere& atmosphere) {
    if (atmosphere == gpu_.atmosphere) return;
    Flush();
    gpu_.atmosphere = atmosphere;
}

Atmosphere Batcher::Place(const Atmosphere& atmosphere) const {
    Atmosphere placed = atmosphere;
    // One scale for both axes, from the change in area: 2 by 8 gives 4. The w of a light is then
    // divided by its square, here 16.
    const float scale = std::sqrt(std::abs(glm::determinant(glm::mat2(toWorld_))));
    for (int i = 0; i < placed.lightCount; ++i) {
        Vec4& place = placed.lightPlaces[i];
        place = Vec4(Vec3(toWorld_ * Vec4(Vec3(place), 1)), place.w / (scale * scale));
    }
    // Planes move by the inverse transpose, which keeps a moved point's product with the plane the
    // same as before.
    if (placed.fog) placed.fogPlane = glm::transpose(glm::inverse(toWorld_)) * placed.fogPlane;
    return placed;
}

Vec2 Batcher::ToPixels(Vec3 point) const {
    const Vec4 clip = toClip_ * Vec4(point, 1);
    // Maps -1..1 to the screen: 0.5 on a width of 800 gives 1.5 * 800 / 2 = 600. The floor on w
    // prevents a division by zero.
    return (Vec2(clip) / std::max(clip.w, 1e-6f) + 1.0f) * size_ / 2.0f;
}

Vec4 Batcher::ScreenBox(Vec4 box) const {
    Vec4 pixels = emptyBox;
    for (const float x : {box.x, box.z}) {
        // All four corners are needed, as any of them may be the outermost once the rect is
        // turned.
        for (const float y : {box.y, box.w}) pixels = Including(pixels, ToPixels({x, y, 0}));
    }
    return pixels;
}

float Batcher::PixelSize(Vec3 point) const {
    const Vec2 origin = ToPixels(point);
    const float pixels = std::max(glm::distance(origin, ToPixels(point + Vec3(1, 0, 0))),
                                  glm::distance(origin, ToPixels(point + Vec3(0, 1, 0))));
    // The axis that covers more pixels decides: 50 pixels per unit gives 0.02 units per pixel.
    return 1 / std::max(pixels, 1e-6f);
}

void Batcher::DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const Texture* texture, const Material* material) {
    Vec4 pixels = emptyBox;
    for (const Vertex& vertex : vertices) pixels = Including(pixels, ToPixels(vertex.position));
    pixels = Overlap(pixels, clips_.back());
    if (Area(pixels) == 0) return;
    drawn_ = Including(Including(drawn_, Min(pixels)), Max(pixels));

    const Material& look = material ? *material : plain;
    Use(texture ? texture : look.mainTexture().get(), look, false);
    // Read after Use, which may flush and empty the list; an earlier count would shift every
    // index.
    const auto first = static_cast<uint32_t>(vertices_.size());
    const bool tinted = tint_ != Color::white;
    for (Vertex vertex : vertices) {
        vertex.position = Vec3(toWorld_ * Vec4(vertex.position, 1));
        // Untinted vertices skip the round trip through Color.
        if (tinted) vertex.color = Pixel::From(vertex.color.ToColor() * tint_);
        vertices_.push_back(vertex);
    }
    for (const uint32_t index : indices) indices_.push_back(first + index);
}

void Batcher::DrawQuad(std::span<const Vertex, 4> corners, const Texture* texture,
                       const Material* material) {
    static constexpr uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(corners, indices, texture, material);
}

void Batcher::DrawRect(const Rect& rect, const Color& color, const Texture* texture, const Rect& uv,
                       const Material* material) {
    const Pixel ink = Pixel::From(color * tint_);
    const Vec4 box = BoxOf(rect);
    const Vec4 pixels = Overlap(ScreenBox(box), clips_.back());
    // Negative sizes pass, since ScreenBox sorts the corners, so a rect can be drawn mirrored.
    if (ink.a == 0 || Area(pixels) == 0 || rect.width == 0 || rect.height == 0) return;
    drawn_ = Including(Including(drawn_, Min(pixels)), Max(pixels));

    const Material& look = material ? *material : plain;
    if (!texture) texture = look.mainTexture().get();
    bool solid = false;
    // The texture is looked up only after the cheaper tests on area and material have passed.
    if (Area(pixels) >= pixelsWorthADrawCall && KeepsAlpha(look)) {
        if (!texture || gpu_.textures().Obtain(*texture).core.isWholeAndOpaque()) {
            solid = ink.a == 255;
        } else if (KeepsUv(look) && uv.width != 0 && uv.height != 0) {
            return AddSplitRect(box, BoxOf(uv), ink, *texture, look);
        }
    }
    Use(texture, look, solid);
    AddRect(box, BoxOf(uv), ink);
}

void Batcher::AddSplitRect(Vec4 box, Vec4 uv, Pixel color, const Texture& texture,
                           const Material& material) {
    const TextureCore core = gpu_.textures().Obtain(texture).core;
    // The core's edges as shares of the rect: for uvs 0 to 0.5 and a core from 0.25 to 0.75, these
    // are 0.5 and 1.5, clamped to 1. Mirrored uvs swap the two, hence the min and max below.
    const Vec2 a = glm::clamp((Min(core.uv) - Min(uv)) / (Max(uv) - Min(uv)), 0.0f, 1.0f);
    const Vec2 b = glm::clamp((Max(core.uv) - Min(uv)) / (Max(uv) - Min(uv)), 0.0f, 1.0f);
    const std::array<Vec2, 4> cuts{Vec2(0), glm::min(a, b), glm::max(a, b), Vec2(1)};
    const Vec4 middle(cuts[1], cuts[2]);
    const bool isOpaque = core.kind == TextureCore::Kind::Opaque;
    // With no core in view, or a see-through colour over an opaque one, splitting gains nothing.
    if (Area(middle) == 0 || (isOpaque && color.a < 255)) {
        Use(&texture, material, false);
        return AddRect(box, uv, color);
    }

    // A core of another kind gets no rect at all, and just the cells around it are drawn.
    if (isOpaque) {
        Use(&texture, material, true);
        AddRect(PartOf(box, middle), PartOf(uv, middle), color);
    }
    Use(&texture, material, false);
    // Cells count row by row from the lower left, with 4 in the middle. Where the core reaches an
    // edge, the cells beyond it are empty and skipped.
    for (size_t cell = 0; cell < 9; ++cell) {
        const Vec4 part(cuts[cell % 3].x, cuts[cell / 3].y, cuts[cell % 3 + 1].x,
                        cuts[cell / 3 + 1].y);
        if (cell != 4 && Area(part) > 0) AddRect(PartOf(box, part), PartOf(uv, part), color);
    }
}

void Batcher::DrawSliced(const Rect& rect, const Color& color, const Sprite& sprite,
                         float borderScale, const Material* material) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Vec4 box = BoxOf(rect);
    const Vec2 low(sprite.slice.left, sprite.slice.bottom);
    const Vec2 high(sprite.slice.right, sprite.slice.top);
    // How far the borders can scale before opposite ones meet: 10 and 10 in a width of 10 give
    // 0.5, so each takes 5. The floor covers sprites without borders.
    const Vec2 room = (Max(box) - Min(box)) / glm::max(low + high, 1e-6f);
    const float scale = std::min({borderScale, room.x, room.y});  // Alike, so corners stay round.
    const std::array<Vec2, 4> cuts{Min(box), Min(box) + low * scale, Max(box) - high * scale,
                                   Max(box)};
    // Not scaled like the borders, as these mark fixed parts of the sprite.
    const std::array<Vec2, 4> uvCuts{Vec2(0), low / sprite.size, 1.0f - high / sprite.size,
                                     Vec2(1)};

    const auto cellOf = [](const std::array<Vec2, 4>& lines, size_t cell) {
        const size_t x = cell % 3, y = cell / 3;
        return Rect{lines[x].x, lines[y].y, lines[x + 1].x - lines[x].x,
                    lines[y + 1].y - lines[y].y};
    };
    // The middle goes first: it may be solid, and would split the borders' draw call.
    for (const size_t cell : {4u, 0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u}) {
        // DrawRect drops cells without width or height, so a sprite without borders costs one
        // rect.
        DrawRect(cellOf(cuts, cell), color, sprite.texture.get(), cellOf(uvCuts, cell), material);
    }
}

void Batcher::AddRect(Vec4 box, Vec4 uv, Pixel color) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    // The pairs index into the box, 0 to 3 for left, bottom, right and top, and pick the matching
    // uv for each corner.
    for (const auto& [x, y] : {std::pair{0, 1}, {2, 1}, {2, 3}, {0, 3}}) {
        vertices_.push_back({Vec3(toWorld_ * Vec4(box[x], box[y], 0, 1)), {uv[x], uv[y]}, color});
    }
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + corner);
}

void Batcher::Use(const Texture* texture, const Material& material, bool solid) {
    // The material is compared by value with the batch's own copy, so equal materials share a draw
    // call even when they are separate objects.
    if (texture == texture_ && solid == solid_ && material == material_) return;
    Flush();
    texture_ = texture;
    material_ = material;
    solid_ = solid;
}

void Batcher::Flush() {
    if (!indices_.empty()) {
        // With just the bottom entry left there is nothing to cut off, so clipping is switched
        // off.
        gpu_.SetClip(clips_.size() > 1 ? std::optional(clips_.back()) : std::nullopt);
        gpu_.Draw(vertices_, indices_, texture_, material_, solid_);
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace Engine
