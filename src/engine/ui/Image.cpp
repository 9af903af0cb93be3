/*
 * Draws a rectangle as a picture, a bordered or tiled sprite, a plain colour or a partly filled
 * one. `Draw` drops what cannot be seen and picks one of three ways, whole, straight or round, all
 * working on the box from `pictureRect`. A texture that is set wins over the sprite, and borders
 * then no longer count.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Batcher.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr Rect unitSquare{0, 0, 1, 1};

Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.x + share.x * whole.width, whole.y + share.y * whole.height,
            share.width * whole.width, share.height * whole.height};
}

Rect FilledShare(FillMethod method, float amount) {
    // An amount of 0.25 from the right gives the share from 0.75 to 1 across the full height.
    switch (method) {
        case FillMethod::FromRight: return {1 - amount, 0, amount, 1};
        case FillMethod::FromBottom: return {0, 0, 1, amount};
        case FillMethod::FromTop: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

/// Where a line from the middle of the unit square leaves it.
Vec2 SquareEdgeAt(float degrees) {
    const Vec2 direction = Rotated({1, 0}, degrees);
    // Dividing by the longer component stretches the direction to the square's edge: 45 degrees
    // gives the corner (1, 1), and 90 degrees gives (0.5, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) rectTransform().setSize(sprite->size);
}

void Image::Draw(Batcher& batcher, const Color& tint) {
    const Color ink = color * tint;
    const Rect area = pictureRect();
    if (ink.a <= 0 || area.width <= 0 || area.height <= 0) return;

    if (type != ImageType::Filled || fillAmount >= 1) return DrawWhole(batcher, area, ink);
    // Together with the line above this leaves amounts strictly between 0 and 1 for the two
    // partial fills.
    if (Clamp01(fillAmount) == 0) return;
    if (fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::CounterClockwise) {
        DrawRoundFill(batcher, area, ink);
    } else {
        DrawStraightFill(batcher, area, ink);
    }
}

LayoutWish Image::Measure(Axis axis) const {
    return sprite ? LayoutWish{.preferred = Along(sprite->size, axis)} : LayoutWish{};
}

bool Image::hasBorders() const {
    const bool keepsBorders = type == ImageType::Sliced || type == ImageType::Filled;
    return keepsBorders && sprite && !texture && !sprite->slice.empty();
}

Rect Image::pictureRect() const {
    const RectTransform& transform = rectTransform();
    const Rect area = transform.rect();
    // A sprite with borders is stretched between them and needs no fitting. The test of the size
    // also prevents a division by zero below.
    if (!keepAspect || !sprite || hasBorders() || sprite->size.x * sprite->size.y <= 0) return area;
    const Vec2 room = area.size() / sprite->size;
    const Vec2 size = sprite->size * std::min(room.x, room.y);
    // The rectangle's origin is its pivot, so the shrunken picture stays aligned to it. A 100 by
    // 50 sprite in 300 by 100 has room for 3 and 2 times its size, takes 2, and with a central
    // pivot reaches from (-100, -50) to (100, 50).
    return Rect::FromMinMax(-size * transform.pivot(), size * (1.f - transform.pivot()));
}

const Texture* Image::shownTexture() const {
    if (texture) return texture.get();
    return sprite ? sprite->texture.get() : nullptr;
}

void Image::DrawWhole(Batcher& batcher, const Rect& area, const Color& ink) const {
    if (hasBorders()) return batcher.DrawSliced(area, ink, *sprite, patternScale, shownMaterial());
    Rect uv = unitSquare;
    if (type == ImageType::Tiled && sprite) {
        const Vec2 tile = sprite->size * patternScale;
        // Coordinates above 1 repeat the texture: an area of 300 by 100 with tiles of 100 by 50
        // ends at (3, 2).
        if (tile.x > 0 && tile.y > 0) uv = Rect::FromMinMax({0, 0}, area.size() / tile);
    }
    batcher.DrawRect(area, ink, shownTexture(), uv, shownMaterial());
}

void Image::DrawStraightFill(Batcher& batcher, const Rect& area, const Color& ink) const {
    const Rect share = FilledShare(fillMethod, fillAmount);
    // With borders the whole sprite is drawn into a smaller box, so the moving end keeps its
    // border. Without them the same share cuts both the box and the texture, so the picture is not
    // squeezed.
    if (hasBorders()) return DrawWhole(batcher, PartOf(area, share), ink);
    batcher.DrawRect(PartOf(area, share), ink, shownTexture(), share, shownMaterial());
}

void Image::DrawRoundFill(Batcher& batcher, const Rect& area, const Color& ink) const {
    // A fan from the middle, through the sweep's two ends and the corners between them.
    static constexpr std::array<uint32_t, 15> fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    // Room for the middle, the two ends and at most four corners, as the sweep stays below 360
    // degrees.
    std::array<Vertex, 7> vertices;
    size_t count = 0;
    const auto add = [&](Vec2 uv) {
        vertices[count++] = {Vec3(area.min() + uv * area.size(), 0), uv, Pixel::From(ink)};
    };

    const float sweep = 360 * fillAmount;
    // Angles grow counter-clockwise, so a clockwise fill is drawn backwards from its end. A
    // quarter from 90 degrees sweeps from 0 to 90, with a corner at 45.
    const float from = fillStartAngle - (fillMethod == FillMethod::Clockwise ? sweep : 0);
    add({0.5f, 0.5f});
    add(SquareEdgeAt(from));
    // The angle from the start to the next corner, as corners lie at 45 degrees and every 90 after
    // that.
    const float firstCorner = Repeat(45 - from, 90);
    for (int i = 0; firstCorner + 90 * i < sweep; ++i) {
        add(SquareEdgeAt(from + firstCorner + 90 * i));
    }
    add(SquareEdgeAt(from + sweep));
    // The fan has two triangles fewer than points: a quarter fill with one corner has four points
    // and uses six indices.
    batcher.DrawTriangles({vertices.data(), count}, {fan.data(), 3 * (count - 2)}, shownTexture(),
                          shownMaterial());
}

}  // namespace Engine
