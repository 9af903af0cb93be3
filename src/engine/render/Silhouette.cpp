#include "engine/render/Silhouette.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Read between its texels, a silhouette must look as smooth as the mipmap read between its own.
constexpr float texelsToABlur = 2;
constexpr float finestTexel = 1 / 256.0f;
/// Past three quarters of a blur beyond its picture's edges a silhouette is clear.
constexpr float reachInBlurs = 0.75f;

/// The level that a mipmapped texture read without blending levels takes for this level of detail.
int LevelOfDetail(float lod) {
    return lod <= 0.5f ? 0 : static_cast<int>(std::ceil(lod + 0.5f)) - 1;
}

}  // namespace

AlphaLevel AlphaLevel::Within(std::span<const Bitmap> mipmaps, int side) {
    if (mipmaps.empty()) return {};
    size_t level = 0;
    while (level + 1 < mipmaps.size() &&
           std::max(mipmaps[level].width(), mipmaps[level].height()) > side) {
        ++level;
    }
    const Bitmap& picture = mipmaps[level];
    AlphaLevel coarse{static_cast<int>(level), picture.width(), picture.height(), {}};
    coarse.alpha.reserve(picture.pixels().size());
    for (const Pixel& pixel : picture.pixels()) coarse.alpha.push_back(pixel.a);
    return coarse;
}

AlphaLevel AlphaLevel::Halved() const {
    // As white, premultiplied, a picture's mipmaps filter their alpha alike.
    Bitmap white(width, height);
    for (size_t i = 0; i < alpha.size(); ++i) {
        const uint8_t a = alpha[i];
        white.pixels()[i] = {a, a, a, a};
    }
    const Bitmap half = white.Halved();
    AlphaLevel next = Within(std::span(&half, 1), 0);
    next.level = level + 1;
    return next;
}

float AlphaLevel::Read(Vec2 uv) const {
    if (alpha.empty()) return 0;
    const Vec2 place = uv * Vec2(width, height) - 0.5f;
    const Vec2 first = glm::floor(place), share = place - first;
    const auto at = [this](int x, int y) {
        return float(alpha[size_t(std::clamp(y, 0, height - 1)) * size_t(width) +
                           size_t(std::clamp(x, 0, width - 1))]);
    };
    const int x = static_cast<int>(first.x), y = static_cast<int>(first.y);
    const float below = Lerp(at(x, y), at(x + 1, y), share.x);
    const float above = Lerp(at(x, y + 1), at(x + 1, y + 1), share.x);
    return Lerp(below, above, share.y) / 255;
}

SilhouetteGrid SilhouetteGrid::For(Vec2 blur) {
    const Vec2 texel = glm::max(blur / texelsToABlur, finestTexel);
    // A whole number of texels, with the middles of the outermost no nearer than the clear reach.
    const Vec2 size = glm::ceil((1.0f + 2.0f * reachInBlurs * blur + texel) / texel);
    return {Vec2i(size), (size * texel - 1.0f) / 2.0f};
}

Bitmap Silhouette(const AlphaLevel& coarse, Vec2i pictureSize, Vec2 blur) {
    AlphaLevel mipmap = coarse;
    const int wanted = LevelOfDetail(std::log2(float(pictureSize.x) * blur.x));
    while (mipmap.level < wanted && (mipmap.width > 1 || mipmap.height > 1)) {
        mipmap = mipmap.Halved();
    }

    // Two readings a quarter of a blur to either side hide the grid of so coarse a mipmap.
    const Vec2 apart = 0.25f * blur;
    const auto cover = [&](Vec2 uv) {
        const Vec2 inside = glm::clamp(glm::min(uv, 1.0f - uv) / blur + 0.5f, 0.0f, 1.0f);
        return mipmap.Read(uv) * inside.x * inside.y;
    };
    const auto [size, reach] = SilhouetteGrid::For(blur);
    const Vec2 span = 1.0f + 2.0f * reach;
    Bitmap shadow(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(size) * span - reach;
            const float share = 0.5f * (cover(uv - apart) + cover(uv + apart));
            const auto a = static_cast<uint8_t>(std::lround(255 * std::clamp(share, 0.0f, 1.0f)));
            shadow.at(x, y) = {a, a, a, a};
        }
    }
    return shadow;
}

}  // namespace Engine
