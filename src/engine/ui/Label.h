#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Text in a rectangle. Unlike other graphics it lets the pointer through unless told otherwise.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    /// Font, size, alignment, wrapping, shrinking to fit and rich text.
    TextStyle style;
    /// Weight, outline and lip. The face has the graphic's `color`, not the paint's.
    TextPaint paint;
    /// Room kept free inside the rectangle: left, top, right, bottom.
    Vec4 margin{0, 0, 0, 0};

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// The game's display lettering.
    void SetOutlined(const Color& face, const Color& outline);

    /// The size that the text needs at its full font size: on one line, and wrapped at the
    /// rectangle's width. Margins included.
    float preferredWidth() const;
    float preferredHeight() const;

    /// The rectangle less the margins, and the text as it lies in that box.
    Rect textBox() const;
    const TextLayout& layout() const;

    void Draw(Batcher& batcher, const Color& tint) override;
    LayoutWish Measure(Axis axis) const override;

private:
    std::string text_;
    mutable TextLayout layout_;
};

}  // namespace Engine
