#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Bitmap;

/// The largest rectangle of a texture that needs no blending: all opaque, or all clear.
struct TextureCore {
    enum class Kind { None, Opaque, Clear };

    Kind kind = Kind::None;
    Vec4 uv{0, 0, 0, 0};  // Left, bottom, right, top.

    /// Looks through a small mipmap, and keeps a pixel of it away from where filtering blends.
    static TextureCore Find(const Bitmap& mipmap);

    bool isWholeAndOpaque() const { return kind == Kind::Opaque && uv == Vec4(0, 0, 1, 1); }
};

}  // namespace Engine
