/*
 * Measures and draws a text inside its rectangle less the margins, which are ordered left, top,
 * right, bottom. New text dirties the layout, and the laid-out text is kept in `layout_`.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/ui/Layout.h"

namespace Engine {

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkLayoutDirty(node());
}

void Label::SetOutlined(const Color& face, const Color& outline) {
    // Both are needed, since `Draw` replaces the paint's face colour with `color`.
    color = face;
    paint = TextPaint::Outlined(face, outline);
}

float Label::preferredWidth() const {
    // Rounded up, so that a box of this width never wraps the text by a rounding error.
    return std::ceil(MeasureText(text_, style).x + 0.01f) + margin[0] + margin[2];
}

float Label::preferredHeight() const {
    // Wrapped at the present width of the box, so the width has to be settled before the height is
    // asked for.
    return MeasureText(text_, style, textBox().width).y + margin[1] + margin[3];
}

Rect Label::textBox() const {
    const Rect area = rectTransform().rect();
    return Rect::FromMinMax(area.min() + Vec2(margin[0], margin[3]),
                            area.max() - Vec2(margin[2], margin[1]));
}

const TextLayout& Label::layout() const {
    layout_.Set(text_, style, textBox().size());
    return layout_;
}

void Label::Draw(Batcher& batcher, const Color& tint) {
    TextPaint ink = paint;
    ink.color = color * tint;
    // The outline takes the tint's colour but not its alpha; the fade goes into the face colour.
    ink.outlineColor = paint.outlineColor * tint.WithAlpha(1);
    if (ink.color.a > 0 && !text_.empty()) layout().Draw(batcher, textBox().min(), ink);
}

LayoutWish Label::Measure(Axis axis) const {
    return {.preferred = axis == Axis::Horizontal ? preferredWidth() : preferredHeight()};
}

}  // namespace Engine
