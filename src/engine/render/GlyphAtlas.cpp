/*
 * Packs glyph pictures left to right on shelves, growing the pixel store only as far as the
 * shelves reach and raising the revision on each change.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace Engine {

std::optional<Vec2> GlyphAtlas::Add(const uint8_t* rows, int width, int height, int pitch) {
    if (penX_ + width > side) {
        penX_ = 0;
        // The next shelf starts above all rows in use: with 40 * 1024 bytes stored, at row 40.
        shelfY_ = static_cast<int>(rows_.size()) / side;
    }
    if (width > side || shelfY_ + height > side) return std::nullopt;

    rows_.resize(std::max(rows_.size(), static_cast<size_t>((shelfY_ + height) * side)));
    for (int y = 0; y < height; ++y) {
        // Source rows run from the top, the atlas's from the bottom, so the last source row is
        // copied first.
        std::copy_n(rows + (height - 1 - y) * pitch, width,
                    rows_.begin() + (shelfY_ + y) * side + penX_);
    }
    const Vec2 corner(penX_, shelfY_);
    penX_ += width;
    ++revision_;
    return corner;
}

void GlyphAtlas::Clear() {
    rows_.clear();
    penX_ = shelfY_ = 0;
    ++revision_;
}

}  // namespace Engine
