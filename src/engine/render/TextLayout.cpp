/*
 * Turns styled text into placed glyphs and draws them as textured quads. Set runs the whole path:
 * it reads the text into glyphs, breaks them into lines, shrinks the font and breaks again while
 * the text does not fit, and at last gives each glyph its pen position. Lines refer to glyphs by
 * index, and glyphs to the text by byte offset. Caret, OffsetAt and Draw only read what the last
 * Set left behind.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Batcher.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float boldWeight = 0.02f;  // Ems.
constexpr float shrinkStep = 0.95f;
constexpr float slack = 0.01f;  // A box that was sized to its text must hold it despite rounding.

bool IsBlank(char32_t character) {
    return character <= U' ';
}

// A tab is as wide as four spaces; other control characters, the newline among them, take no
// width.
float Advance(Font& font, char32_t character) {
    if (character == U'\t') return 4 * font.Advance(U' ');
    return character < U' ' ? 0 : font.Advance(character);
}

/// Lowers the corners onto a parabola that is `arch` deep at `halfWidth` from its middle.
void Bend(std::span<Vertex> corners, float middle, float halfWidth, float arch) {
    for (Vertex& corner : corners) {
        // The side runs from -1 at one end to 1 at the other, so a corner halfway out drops by a
        // quarter of the arch. Each corner moves by itself, which slants the glyphs along the
        // curve.
        const float side = (corner.position.x - middle) / halfWidth;
        corner.position.y -= arch * side * side;
    }
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    // Breaking adds a line even for an empty text, so having no lines means that nothing was set
    // yet. Without that test, a first call with default values would return before laying anything
    // out.
    if (!lines_.empty() && text == text_ && style == style_ && box == box_) return;
    text_ = text;
    style_ = style;
    box_ = box;

    glyphs_.clear();
    RichTextReader reader(text_, style.richText, style.size);
    while (const auto next = reader.Next()) glyphs_.push_back({*next});

    fontSize_ = style.size;
    BreakLines();
    // From 40 the size goes to 38, then 36.1, and so on. The last step lands on the minimum
    // itself, which ends the loop even if the text still does not fit.
    while (style.minSize > 0 && fontSize_ > style.minSize && !Fits()) {
        fontSize_ = std::max(fontSize_ * shrinkStep, style.minSize);
        BreakLines();
    }
    Place();
}

Font& TextLayout::font() const {
    return style_.font ? *style_.font : *Font::Default();
}

void TextLayout::BreakLines() {
    lines_.clear();
    size_ = {0, 0};
    brokeWord_ = false;
    Font& face = font();
    for (Glyph& glyph : glyphs_) {
        // Bold grows a glyph by its weight on both sides, hence twice; DrawLayer shifts the glyph
        // by one of the two to centre it.
        const float extra = style_.letterSpacing + (glyph.bold ? 2 * boldWeight : 0);
        glyph.advance = (Advance(face, glyph.character) + extra) * glyph.scale * fontSize_;
    }

    size_t first = 0;
    size_t wordStart = 0;
    float width = 0;
    for (size_t i = 0; i < glyphs_.size();) {
        const Glyph& glyph = glyphs_[i];
        width += glyph.advance;
        // Zero stands for no break here. A real end is at least 1, as it lies after a newline or
        // after the first glyph of a line.
        size_t end = 0;
        if (glyph.character == U'\n') {
            end = i + 1;
        } else if (IsBlank(glyph.character)) {
            // A blank widens the line but never breaks it, so blanks at the end of a line may hang
            // over the edge of the box.
            wordStart = i + 1;
        } else if (style_.wrap && box_.x > 0 && width > box_.x + slack && i > first) {
            // No blank has passed since the line began, so a single word is wider than the box and
            // is cut before this glyph. Fits then fails, which makes Set try a smaller size first.
            brokeWord_ |= wordStart == first;
            end = wordStart > first ? wordStart : i;
        }
        if (end == 0) {
            ++i;
            continue;
        }
        AddLine(first, end);
        // Goes back to the break, so that the glyphs of the word carried over are measured again
        // on the new line. The break lies beyond the old start, so the loop always advances.
        i = first = wordStart = end;
        width = 0;
    }
    // Also adds the empty line of an empty text or after a final newline, which gives the caret a
    // place there.
    AddLine(first, glyphs_.size());
}

void TextLayout::AddLine(size_t first, size_t end) {
    Line line{first, end};
    // A line without glyphs has no scale to take over and counts as 1. Otherwise the largest
    // glyph, blanks included, sets the height.
    float scale = first == end ? 1.0f : 0.0f;
    float pen = 0;
    for (size_t i = first; i < end; ++i) {
        pen += glyphs_[i].advance;
        // Only a visible glyph extends the width, so trailing blanks do not push aligned text
        // aside.
        if (!IsBlank(glyphs_[i].character)) line.width = pen;
        scale = std::max(scale, glyphs_[i].scale);
    }
    const Font& face = font();
    const float em = scale * fontSize_;
    line.height = (face.ascent() + face.descent()) * em * style_.lineSpacing;
    // Centring the capitals makes a caption sit in the middle of its button.
    line.baseline = (line.height - face.capHeight() * em) / 2;
    size_ = {std::max(size_.x, line.width), size_.y + line.height};
    lines_.push_back(line);
}

bool TextLayout::Fits() const {
    // A box side of 0 sets no limit in that direction.
    return !brokeWord_ && (box_.x <= 0 || size_.x <= box_.x + slack) &&
           (box_.y <= 0 || size_.y <= box_.y + slack);
}

void TextLayout::Place() {
    // Both enums run from one side through the middle to the other.
    const float toRight = static_cast<float>(style_.align) / 2;
    const float toBottom = static_cast<float>(style_.verticalAlign) / 2;
    // With a box 100 high and text 60 high, Top starts at 100, Middle at 80 and Bottom at 60.
    // Lines then go downwards from there.
    float y = box_.y - (box_.y - size_.y) * toBottom;
    for (Line& line : lines_) {
        y -= line.height;
        line.bottom = y;
        // This turns negative for a line wider than the box. With a box width of 0, centred text
        // ends up half on either side of the origin.
        line.left = (box_.x - line.width) * toRight;
        Vec2 pen(line.left, y + line.baseline);
        for (size_t i = line.first; i < line.end; ++i) {
            glyphs_[i].pen = pen;
            pen.x += glyphs_[i].advance;
        }
    }
}

Rect TextLayout::Caret(size_t offset) const {
    if (lines_.empty()) return {};
    // The search needs the glyphs in ascending order of offset. An offset between two glyphs goes
    // to the later one, and one past the last glyph to the end of the text.
    const auto glyph = std::ranges::lower_bound(glyphs_, offset, {}, &Glyph::offset);
    const auto index = static_cast<size_t>(glyph - glyphs_.begin());
    // Takes the last line that starts at or before the glyph. The first line starts at 0, so there
    // is one for every index.
    const Line& line = *(std::ranges::upper_bound(lines_, index, {}, &Line::first) - 1);
    float x = line.left;
    // The index may lie one past the last glyph, where there is no pen to read, so the advances
    // are summed instead.
    for (size_t i = line.first; i < index; ++i) x += glyphs_[i].advance;
    return {x, line.bottom, 0, line.height};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    if (lines_.empty()) return 0;
    // The last line is left out of the search and is thus the result for any point below the text;
    // a point above it gets the first line.
    const auto line = std::find_if(lines_.begin(), lines_.end() - 1,
                                   [&](const Line& each) { return point.y >= each.bottom; });
    for (size_t i = line->first; i < line->end; ++i) {
        if (point.x < glyphs_[i].pen.x + glyphs_[i].advance / 2) return glyphs_[i].offset;
    }
    // On a line before the last, the caret stops in front of the final glyph, often a newline or a
    // blank, because the offset behind it already belongs to the next line.
    return line + 1 == lines_.end() ? text_.size() : glyphs_[line->end - 1].offset;
}

void TextLayout::Draw(Batcher& batcher, Vec2 origin, const TextPaint& paint) const {
    // The size is still 0 before the first Set, and DrawLayer divides by it.
    if (paint.color.a <= 0 || !(fontSize_ > 0)) return;
    if (paint.outline > 0 || paint.lip > 0) {
        // Fading faster than the face keeps the outline from muddying it.
        Color color = paint.outlineColor;
        color.a *= paint.color.a * paint.color.a;
        const float spread = std::max(paint.outline, paint.weight);
        // Layers go from back to front: the lowered copy, the outline, then the face.
        if (paint.lip > 0) DrawLayer(batcher, origin, color, false, spread, paint.lip, paint.arch);
        if (paint.outline > 0) DrawLayer(batcher, origin, color, false, spread, 0, paint.arch);
    }
    DrawLayer(batcher, origin, paint.color, true, paint.weight, 0, paint.arch);
}

void TextLayout::DrawLayer(Batcher& batcher, Vec2 origin, const Color& color, bool isFace,
                           float spread, float drop, float arch) const {
    Font& face = font();
    const float pixel = batcher.PixelSize(Vec3(origin, 0));
    const Pixel plainInk = Pixel::From(color);
    for (const Glyph& glyph : glyphs_) {
        if (IsBlank(glyph.character)) continue;
        const GlyphPicture& picture = face.Picture(glyph.character);
        // A picture without an area has nothing to show and would divide by zero below.
        if (picture.min == picture.max) continue;

        Pixel ink = plainInk;
        // A colour given in the text applies to the face only, and still fades with the alpha of
        // the whole.
        if (isFace && glyph.color) {
            ink = Pixel::From(
                {glyph.color->r, glyph.color->g, glyph.color->b, glyph.color->a * color.a});
        }
        const float em = fontSize_ * glyph.scale;
        const float fattening = glyph.bold ? boldWeight : 0;
        // The soft edge must end within the picture, or the quad's corners would show.
        const float softEdge = pixel / em / 2;
        const float edge = std::min(spread + fattening, Font::reach - softEdge);
        // Trims the margin of the picture that this edge does not reach, so quads cover fewer
        // pixels. It is in ems, and the next step converts it to texture coordinates.
        const float unused = std::max(Font::reach - edge - softEdge, 0.01f);
        const Vec2 uvUnused =
            unused * (picture.uvMax - picture.uvMin) / (picture.max - picture.min);

        const Vec2 pen = origin + glyph.pen + Vec2(fattening, -drop) * em;
        const Vec2 min = pen + (picture.min + unused) * em;
        const Vec2 max = pen + (picture.max - unused) * em;
        const Vec2 uvMin = picture.uvMin + uvUnused;
        const Vec2 uvMax = picture.uvMax - uvUnused;
        const float level = Font::LevelAt(edge);
        std::array<Vertex, 4> corners{{{{min.x, min.y, 0}, uvMin, ink, level},
                                       {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, ink, level},
                                       {{max.x, max.y, 0}, uvMax, ink, level},
                                       {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, ink, level}}};
        // The bend is measured from the middle of the box, not of the line, so all lines share one
        // curve. Without a box width there is nothing to divide by.
        if (arch != 0 && box_.x > 0) Bend(corners, origin.x + box_.x / 2, box_.x / 2, arch);
        batcher.DrawQuad(corners, &face.atlas(), &face.material());
    }
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    TextStyle fullSize = style;
    // Without a minimum the loop in Set never shrinks the text.
    fullSize.minSize = 0;
    TextLayout layout;
    layout.Set(text, fullSize, {maxWidth, 0});
    return layout.size();
}

}  // namespace Engine
