/*
 * Lays out short texts and checks line breaks, fitting, tags, decoding, carets and prefetched
 * glyphs. Expected sizes are mostly not written as numbers but measured from other texts with the
 * same font, so the tests do not depend on the exact width of a letter. The default font size of
 * 40 does enter some of them.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "support/SceneDriver.h"

namespace Engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    static float Width(std::string_view text, bool rich = true) {
        return MeasureText(text, {.richText = rich}).x;
    }

    Testing::SceneDriver game;
    TextLayout layout;
};

TEST_F(TextLayoutTest, BreaksAtNewlinesThenSpacesThenWithinWords) {
    const struct {
        std::string_view text, widest;
        int lines;
    } cases[] = {
        {"mmm mmm", "mmm", 2}, {"mmm    i", "mmm", 2}, {"i i\nm", "m", 2},
        {"mmmmmmm", "mmm", 3}, {"mmm\n", "mmm", 2},    {"", "", 1},
    };
    for (const auto& [text, widest, lines] : cases) {
        layout.Set(text, {}, {Width("mmm"), 500});
        EXPECT_EQ(layout.lineCount(), lines) << text;
        EXPECT_FLOAT_EQ(layout.size().x, Width(widest)) << text;
    }
    layout.Set("mmm mmm", {.wrap = false}, {10, 500});
    EXPECT_EQ(layout.lineCount(), 1);
    // The box is narrower than a letter, yet each line takes at least one, so that the breaking
    // ends.
    layout.Set("mm", {}, {1, 500});
    EXPECT_EQ(layout.lineCount(), 2);
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanBreakAWordButNotBelowTheMinimum) {
    const float box = Width("Restart") * 0.7f;
    layout.Set("Restart", {.minSize = 10}, {box, 500});
    EXPECT_EQ(layout.lineCount(), 1);
    // The size that fits is just about 0.7 * 40 = 28. With a minimum of 35 below, the word stays
    // too wide and the size stops there.
    EXPECT_NEAR(layout.fontSize(), 27, 1);
    layout.Set("Restart", {.minSize = 35}, {box, 500});
    EXPECT_EQ(layout.fontSize(), 35);
}

TEST_F(TextLayoutTest, ObeysKnownTagsAndShowsAllOthers) {
    EXPECT_EQ(Width("<color=#f00>a<color=\"blue\">b</color></color></color>"), Width("ab"));
    // Size 80 is twice the default of 40 and 50% is half of it: 2 + 0.5 + 1 letters.
    EXPECT_FLOAT_EQ(Width("<size=80>a</size><size=50%>a</size>a"), 3.5f * Width("a"));
    EXPECT_GT(Width("<b>ab</b>"), Width("ab"));
    for (const auto* text :
         {"a < b > c", "<color=#12345>", "<size=-90>", "<size=>", "<list>", "<b"}) {
        EXPECT_EQ(Width(text), Width(text, false)) << text;
    }
    // Without rich text the tag's own letters are measured, which the comparisons above rely on.
    EXPECT_GT(Width("<b>", false), 0);
}

TEST_F(TextLayoutTest, ReadsUtf8AndSurvivesBrokenSequences) {
    EXPECT_FLOAT_EQ(Width("×"), 40 * Font::Default()->Advance(U'×'));
    // A cut-off sequence gives one replacement character and leaves the z after it alone; the
    // stray byte and the cut-off one at the end give one each.
    EXPECT_FLOAT_EQ(Width("\xE2\x82z\xFF\xC3"), Width("\uFFFDz\uFFFD\uFFFD"));
}

TEST_F(TextLayoutTest, CaretsFollowTheAlignmentAndMapBackToTheirOffsets) {
    layout.Set("aé\nb", {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top},
               {300, 200});
    EXPECT_FLOAT_EQ(layout.Caret(0).max().y, 200);
    EXPECT_FLOAT_EQ(layout.Caret(5).x, 300);
    EXPECT_LT(layout.Caret(4).y, layout.Caret(3).y);
    // Offsets count bytes: é takes 1 and 2, the newline is 3 and b is 4. Offset 2 is left out
    // because it lies inside é.
    for (const size_t offset : {0u, 1u, 3u, 4u, 5u}) {
        EXPECT_EQ(layout.OffsetAt(layout.Caret(offset).center()), offset);
    }
}

TEST_F(TextLayoutTest, PrefetchedGlyphsAreThoseThatTheFontWouldDraw) {
    Font drawn("fonts/Quicksand-Bold.ttf");
    Font prefetched("fonts/Quicksand-Bold.ttf");
    prefetched.Prefetch(U"Ag .");
    // Some again while the first batch draws, and more than fit in one batch.
    prefetched.Prefetch(U"The quick brown fox jumps over a lazy dog");
    for (const char32_t character : U"gA. zTkyq!") {  // In another order, and one left out.
        const GlyphPicture& mine = drawn.Picture(character);
        const GlyphPicture& early = prefetched.Picture(character);
        // Equal uv means that a glyph gets its place in the atlas in the order of the Picture
        // calls, not of the prefetching.
        EXPECT_EQ(std::tuple(mine.min, mine.max, mine.uvMin, mine.uvMax),
                  std::tuple(early.min, early.max, early.uvMin, early.uvMax))
            << char(character);
    }
    // Glyphs that were prefetched but not asked for must leave no trace in the atlas.
    EXPECT_TRUE(std::ranges::equal(drawn.atlas().rows(), prefetched.atlas().rows()));
}

}  // namespace
}  // namespace Engine
