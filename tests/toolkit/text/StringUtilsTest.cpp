/*
 * Checks the text helpers on UTF-8 strings whose lengths and indices count UTF-16 units, as the
 * non-ASCII samples show. The other cases fix the rules for lines, numbers, versions and escapes.
 */
#include "toolkit/text/StringUtils.h"

#include <gtest/gtest.h>

#include "toolkit/text/Utf16.h"

namespace VelmarTools::StringUtils {
namespace {

TEST(Utf16, ConvertsBothWaysAndReplacesDamage) {
    EXPECT_EQ(ToUtf16("aé€😀"), u"aé€😀");
    EXPECT_EQ(ToUtf8(u"aé€😀"), "aé€😀");
    // Each damaged run gives one replacement character: an overlong form, an encoded surrogate and
    // a sequence cut short.
    EXPECT_EQ(ToUtf16("\xC0\x80-\xED\xA0\x80-\xE2\x82"), u"\uFFFD-\uFFFD-\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, 'a'}), "\uFFFDa");
}

TEST(StringUtils, LengthsCountUtf16Units) {
    EXPECT_EQ(LengthSafe("é😀"), 3);
    EXPECT_EQ(GetCharSafe("éя", 1), u'я');
    EXPECT_EQ(GetCharSafe("éя", 2), 0);
    EXPECT_EQ(WithMaxLength("éééé", 3), "ééé");
    // The emoji takes two units, so a cut after the second would split it; it is dropped whole.
    EXPECT_EQ(ClampLength("a😀", 2), "a");
    EXPECT_THROW(ClampLength("a", -1), std::out_of_range);
    // Matches may overlap, and an empty pattern counts once per unit.
    EXPECT_EQ(Count("aaaa", "aa"), 3);
    EXPECT_EQ(Count("éé", ""), 2);
    EXPECT_EQ(LevenshteinDistance("flaw", "lawn"), 2);
    EXPECT_EQ(LevenshteinDistance("e", "€"), 1);
    EXPECT_EQ(LevenshteinDistance("", "😀"), 2);
}

TEST(StringUtils, CharacterTestsKnowUnicodeButCountsDoNot) {
    EXPECT_TRUE(IsLetter(u'я'));
    EXPECT_TRUE(IsDigit(u'٣'));
    EXPECT_FALSE(IsLetter(u'٣'));
    EXPECT_FALSE(IsLetterOrDigit(u'€'));
    // Only ASCII digits are counted or removed, although IsDigit accepts the Arabic one too.
    EXPECT_EQ(DigitsCount("a1٣2"), 2);
    EXPECT_EQ(RemoveDigits("a1٣2"), "a٣");
    EXPECT_EQ(LowerCaseLettersCount("aBяz"), 2);
}

TEST(StringUtils, LinesAreFoundAndReplacedWhole) {
    EXPECT_EQ(GetLineWith("a\r\nbc\r\nd", "c"), "bc");
    EXPECT_EQ(GetLineWith("a", "c"), std::nullopt);
    EXPECT_EQ(GetLineWithCharInd("é\nb", 1), "");
    EXPECT_EQ(GetLineWithCharInd("é\nb", 2), "b");
    EXPECT_THROW(GetLineWithCharInd("a", -1), std::out_of_range);
    // The first line containing v= is v=1, and every line equal to it is replaced. The line v=12
    // stays, and so do the line endings.
    EXPECT_EQ(ReplaceLineWith("v=1\r\nv=12\nv=1", "v=", "v=2"), "v=2\r\nv=12\nv=2");
    EXPECT_THROW(ReplaceLineWith("a", "b", "c"), std::invalid_argument);
    EXPECT_EQ(ToCrLf("a\r\nb\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(ToLf("a\rb\r\n"), "ab\n");
}

TEST(StringUtils, ParsesNumbersWithEitherSeparator) {
    // A comma is a decimal separator, never a thousands mark, so "1,000" is 1. A trailing minus or
    // parentheses negate.
    const std::vector<std::pair<std::string, double>> numbers{
        {"1,5", 1.5}, {"1,000", 1}, {" -2.5e3 ", -2500}, {"+.5", 0.5},
        {"3-", -3},   {"(4)", -4},  {"-¤2", -2},         {"1e-2", 0.01}};
    double value = 0;
    for (const auto& [text, expected] : numbers) {
        EXPECT_TRUE(TryParse(text, value)) << text;
        EXPECT_EQ(value, expected);
    }
    for (const char* text : {"", "-", "--1", "-1-", "1,2.3", "1x", "nan", "1e999"}) {
        // Set to 1 first to prove that a failure overwrites it with 0.
        value = 1;
        EXPECT_FALSE(TryParse(text, value)) << text;
        EXPECT_EQ(value, 0);
    }
}

TEST(StringUtils, VersionsCompareAsNumbers) {
    // The question is whether the second version is at least the first. A missing part ranks below
    // 0, so 1.2 is older than 1.2.0.
    EXPECT_TRUE(VersionGreaterEquals("1.2", "1.2.5"));
    EXPECT_FALSE(VersionGreaterEquals("1.2.0", "1.2"));
    EXPECT_FALSE(VersionGreaterEquals("1.10", "1.9"));
    EXPECT_TRUE(VersionGreaterEquals("2.0", "2.0-preview3"));
    // The first parts, 1 and 2, already differ here; with equal first parts, as below, the x
    // throws.
    EXPECT_TRUE(VersionGreaterEquals("1.x", "2.x"));
    EXPECT_THROW(VersionGreaterEquals("1.x", "1.2"), std::invalid_argument);
}

TEST(StringUtils, EscapesExpandInOnePass) {
    EXPECT_EQ(WithUTF32Support("0x1F600 ok"), "😀 ok");
    // Replacing 0x41 throughout the text would turn 0x412 into A2.
    EXPECT_EQ(WithUTF32Support("0x41 0x412"), "A \u0412");
    // No digits, a lone digit at the end, a surrogate, a value above 0x10FFFF, and a space after
    // the prefix all stay as they are.
    for (const char* text : {"0xygen", "end 0x4", "0xD800", "0x110000", "0x 41"}) {
        EXPECT_EQ(WithUTF32Support(text), text);
    }
}

}  // namespace
}  // namespace VelmarTools::StringUtils
