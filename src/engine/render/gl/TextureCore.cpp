/*
 * Finds the largest rectangle of a bitmap whose alpha is 255 throughout or 0 throughout, by one
 * search for each, and gives the larger as fractions of the bitmap's size.
 */
#include "engine/render/gl/TextureCore.h"

#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {
namespace {

struct Cells {
    int left = 0, bottom = 0, right = 0, top = 0;

    // Shrinking can cross the edges, and two negative sides would otherwise multiply to a positive
    // area.
    int area() const { return right > left && top > bottom ? (right - left) * (top - bottom) : 0; }
};

/// Row by row, finds the largest rectangle under the histogram of runs that end in that row.
Cells LargestWithAlpha(const Bitmap& bitmap, uint8_t alpha) {
    const int width = bitmap.width();
    std::vector<int> runs(static_cast<size_t>(width) + 1);
    const auto run = [&runs](int x) -> int& { return runs[static_cast<size_t>(x)]; };
    std::vector<int> rising;
    Cells best;
    for (int y = 0; y < bitmap.height(); ++y) {
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            run(x) = x < width && bitmap.at(x, y).a == alpha ? run(x) + 1 : 0;
            // The extra column has a run of 0, which ends every open rectangle. With runs 2, 3, 1,
            // the 1 pops the 3 (area 3), then the 2, which spans two columns (area 4).
            while (!rising.empty() && run(rising.back()) >= run(x)) {
                const int height = run(rising.back());
                rising.pop_back();
                const Cells cells{rising.empty() ? 0 : rising.back() + 1, y + 1 - height, x, y + 1};
                if (cells.area() > best.area()) best = cells;
            }
            rising.push_back(x);
        }
    }
    // Sides inside the bitmap move in by one cell, away from pixels of another alpha: 2 to 6 of 8
    // becomes 3 to 5.
    if (best.left > 0) ++best.left;
    if (best.bottom > 0) ++best.bottom;
    if (best.right < width) --best.right;
    if (best.top < bitmap.height()) --best.top;
    return best;
}

}  // namespace

TextureCore TextureCore::Find(const Bitmap& mipmap) {
    const Cells opaque = LargestWithAlpha(mipmap, 255);
    const Cells clear = LargestWithAlpha(mipmap, 0);
    // A tie goes to opaque.
    const bool isOpaque = opaque.area() >= clear.area();
    const Cells& cells = isOpaque ? opaque : clear;
    if (cells.area() == 0) return {};
    const Vec2 size(mipmap.width(), mipmap.height());
    return {isOpaque ? Kind::Opaque : Kind::Clear,
            Vec4(cells.left, cells.bottom, cells.right, cells.top) / Vec4(size, size)};
}

}  // namespace Engine
