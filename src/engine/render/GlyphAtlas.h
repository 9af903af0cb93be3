#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A square texture of one channel that glyphs are packed into, shelf by shelf.
class GlyphAtlas : public Texture {
public:
    static constexpr int side = 1024;

    /// Copies in a picture, rows from the top, and returns its bottom left corner in pixels;
    /// nothing when there is no room.
    std::optional<Vec2> Add(const uint8_t* rows, int width, int height, int pitch);
    void Clear();

    /// The rows in use, from the bottom.
    std::span<const uint8_t> rows() const { return rows_; }
    /// Grows with every change.
    uint64_t revision() const { return revision_; }

private:
    std::vector<uint8_t> rows_;
    int penX_ = 0;
    int shelfY_ = 0;
    uint64_t revision_ = 0;
};

}  // namespace Engine
