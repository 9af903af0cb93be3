#pragma once

#include <memory>
#include <optional>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;
struct Sprite;

enum class ImageType {
    Simple,
    Sliced,  // Keeps the sprite's borders; the same as `Simple` for a sprite without any.
    Tiled,   // Repeats the sprite, which must have been baked to repeat.
    Filled,  // Shows `fillAmount` of it. A straight fill keeps the borders too.
};

enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite or a texture in a rectangle; with neither, a plain colour.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    /// Shown in place of the sprite when set, such as a camera's render target.
    std::shared_ptr<Texture> texture;
    std::optional<Material> material;

    ImageType type = ImageType::Sliced;
    /// Shrinks a picture without borders until it has the sprite's proportions.
    bool keepAspect = false;
    /// The size of borders and tiles, against the sprite's own.
    float patternScale = 1;

    FillMethod fillMethod = FillMethod::FromLeft;
    float fillStartAngle = 90;  // Where a round fill starts; 90 is the top.
    /// Drawn as if clamped to 0..1.
    float fillAmount = 1;

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    void Draw(Batcher& batcher, const Color& tint) override;
    LayoutWish Measure(Axis axis) const override;

private:
    bool hasBorders() const;
    Rect pictureRect() const;
    const Texture* shownTexture() const;
    const Material* shownMaterial() const { return material ? &*material : nullptr; }
    void DrawWhole(Batcher& batcher, const Rect& area, const Color& ink) const;
    void DrawStraightFill(Batcher& batcher, const Rect& area, const Color& ink) const;
    void DrawRoundFill(Batcher& batcher, const Rect& area, const Color& ink) const;
};

}  // namespace Engine
