#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RichText.h"

namespace Engine {

class Batcher;
class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// What decides where glyphs go. Colours are in `TextPaint`, as they need no new layout.
struct TextStyle {
    std::shared_ptr<Font> font;  // Null for the default one.
    float size = 40;             // The em, in the units of the box.
    float minSize = 0;           // When above 0, the text shrinks as far as this to fit its box.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Obey <b>, <color=#rrggbb[aa] or a name> and <size=40 or 80%>. Other tags show as written.
    bool richText = true;
    float lineSpacing = 1;
    float letterSpacing = 0;  // Ems.

    bool operator==(const TextStyle&) const = default;
};

/// How glyphs are inked. Widths are in ems, measured outwards from the glyph's edge.
struct TextPaint {
    Color color{1, 1, 1, 1};  // Its alpha fades the whole text.
    float weight = 0;         // Fattens the face.
    float outline = 0;        // At most 0.15.
    float lip = 0;            // How far below the outline is repeated.
    Color outlineColor{0, 0, 0, 1};
    /// Bends the lines into an arch: the box's two ends hang this many units below its middle.
    float arch = 0;

    /// The game's display lettering: a fattened face over an outline with a lip.
    static TextPaint Outlined(const Color& face, const Color& outline) {
        return {face, 0.03f, 0.11f, 0.07f, outline};
    }
};

/// UTF-8 text broken into lines and placed in a box whose origin is its bottom left corner.
class TextLayout {
public:
    /// Does nothing when given what it already holds, so it may be called every frame.
    /// Text that does not fit overflows the box as its alignment says.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// The widest line and the height of all lines.
    Vec2 size() const { return size_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    /// The style's size, or less when the text was shrunk to fit.
    float fontSize() const { return fontSize_; }

    /// The caret before the character at a byte offset of the text: a rectangle of no width.
    Rect Caret(size_t offset) const;
    /// The byte offset of the caret position nearest to a point.
    size_t OffsetAt(Vec2 point) const;

    /// `origin` is where the box's bottom left corner goes.
    void Draw(Batcher& batcher, Vec2 origin, const TextPaint& paint) const;

private:
    struct Glyph : StyledCharacter {
        Vec2 pen{0, 0};
        float advance = 0;
    };

    struct Line {
        size_t first = 0, end = 0;  // Glyph indices.
        float left = 0, width = 0, bottom = 0, height = 0, baseline = 0;
    };

    Font& font() const;
    void BreakLines();
    void AddLine(size_t first, size_t end);
    bool Fits() const;
    void Place();
    void DrawLayer(Batcher& batcher, Vec2 origin, const Color& color, bool isFace, float spread,
                   float drop, float arch) const;

    std::string text_;
    TextStyle style_;
    Vec2 box_{0, 0};
    float fontSize_ = 0;
    Vec2 size_{0, 0};
    bool brokeWord_ = false;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
};

/// The size of a text at the style's full size, wrapped at `maxWidth` when the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style,
                 float maxWidth = std::numeric_limits<float>::max());

}  // namespace Engine
