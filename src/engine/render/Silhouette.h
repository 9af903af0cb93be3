#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

/// The coverage of one mipmap level of a picture.
struct AlphaLevel {
    int level = 0;  // 0 is the picture itself.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;

    /// Of the first level that is no larger than `side` either way, or of the last.
    static AlphaLevel Within(std::span<const Bitmap> mipmaps, int side);

    /// The next level, filtered as mipmaps are.
    AlphaLevel Halved() const;
    /// Filtered between texels and held at the edges, as a texture is read; 0 where there is none.
    float Read(Vec2 uv) const;
};

/// The texels of a silhouette with a blur of `blur`, as shares of its picture's width and height.
struct SilhouetteGrid {
    Vec2i size{0, 0};
    /// It spans its picture's texture coordinates from -reach to 1 + reach, and its outermost
    /// texels are clear.
    Vec2 reach{0, 0};

    static SilhouetteGrid For(Vec2 blur);
};

/// A soft shadow of the picture of `pictureSize` pixels whose coarse mipmaps begin at `coarse`: its
/// coverage as premultiplied white, read through the mipmap nearest to blurring it over `blur` and
/// fading out over half a blur past its edges. A blur finer than the coarse levels gets their
/// softness.
Bitmap Silhouette(const AlphaLevel& coarse, Vec2i pictureSize, Vec2 blur);

}  // namespace Engine
