#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

inline constexpr float layoutUnitsPerWorldUnit = 64;

/// The borders of a sprite that keep their size when it is sliced, in layout units.
struct SpriteSlice {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool empty() const { return left + bottom + right + top <= 0; }
};

/// A texture with the size at which it is meant to be shown.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 size{0, 0};  // Layout units.
    SpriteSlice slice;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom left.

    Vec2 worldSize() const { return size / layoutUnitsPerWorldUnit; }
};

/// Loads a baked sprite by its path without an ending, such as "ui/icons/undo"; null when it is
/// missing or damaged. Callers share one sprite for as long as any of them holds it.
std::shared_ptr<Sprite> TryLoadSprite(std::string_view path);

/// For sprites that must exist: logs an error before it returns null.
std::shared_ptr<Sprite> LoadSprite(std::string_view path);

/// The texture of `LoadSprite(path)`.
std::shared_ptr<Texture> LoadTexture(std::string_view path);

}  // namespace Engine
