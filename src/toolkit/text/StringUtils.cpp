/*
 * General text helpers over UTF-8 input. Those that deal in lengths, positions or distances
 * convert to UTF-16 first and count its units, so U+1F600 counts as two. The ASCII helpers work on
 * the bytes directly.
 */
#include "toolkit/text/StringUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <locale>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "toolkit/text/Utf16.h"

namespace VelmarTools::StringUtils {
namespace {

// Bytes of a multi-byte UTF-8 character are 0x80 or above, so a byte-wise test cannot match inside
// one and RemoveDigits cannot split one.
bool IsAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

unsigned char AsciiLower(unsigned char ch) {
    return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch;
}

// Accepts the digits only when the whole run is hexadecimal and names a scalar value: "1F600"
// passes, while "1G" leaves a rest, "D800" is a surrogate and an empty run has no number.
std::optional<char32_t> ParseCodePoint(std::u16string_view digits) {
    const std::string text = ToUtf8(digits);
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    const auto parsed = std::from_chars(text.data(), end, value, 16);
    if (parsed.ec != std::errc{} || parsed.ptr != end || !IsUnicodeScalar(value)) return {};
    return value;
}

}  // namespace

std::string ToPrintable(std::string_view str, std::string_view whenNullOrEmpty) {
    return std::string(str.empty() ? whenNullOrEmpty : str);
}

int LengthSafe(std::string_view s) {
    return static_cast<int>(ToUtf16(s).size());
}

std::string If(std::string_view str, bool condition) {
    return condition ? std::string(str) : std::string();
}

char16_t GetCharSafe(std::string_view text, int ind) {
    const std::u16string units = ToUtf16(text);
    return ind >= 0 && ind < std::ssize(units) ? units[ind] : u'\0';
}

std::string ClampLength(std::string_view str, int maxChars) {
    if (maxChars < 0) throw std::out_of_range("A text cannot be cut to a negative length");
    std::u16string units = ToUtf16(str);
    if (std::ssize(units) <= maxChars) return std::string(str);
    // A low surrogate just past the cut means its high half would be left alone at the end.
    // Cutting "a" plus U+1F600 to 2 units therefore leaves "a". ToUtf16 writes low halves only
    // after high ones, so units[0] is never one and the new size cannot drop below zero.
    const bool cutsPair = (units[maxChars] & 0xFC00) == 0xDC00;
    units.resize(cutsPair ? maxChars - 1 : maxChars);
    return ToUtf8(units);
}

std::string WithMaxLength(std::string_view s, int maxLength) {
    return ClampLength(s, maxLength);
}

bool IsLetter(char16_t ch) {
    // A fixed locale, so that the device's language has no say. It counts foreign digits as
    // letters.
    static const std::locale unicode("C.UTF-8");
    return std::isalpha(static_cast<wchar_t>(ch), unicode) && !IsDigit(ch);
}

bool IsDigit(char16_t ch) {
    // Every script keeps its ten digits in a row.
    static constexpr std::array<char16_t, 37> zeros{
        0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
        0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
        0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
        0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    return std::ranges::any_of(zeros, [ch](char16_t zero) { return ch >= zero && ch < zero + 10; });
}

bool IsLetterOrDigit(char16_t ch) {
    return IsDigit(ch) || IsLetter(ch);
}

int DigitsCount(std::string_view s) {
    return static_cast<int>(std::ranges::count_if(s, IsAsciiDigit));
}

int LowerCaseLettersCount(std::string_view s) {
    return static_cast<int>(
        std::ranges::count_if(s, [](char ch) { return ch >= 'a' && ch <= 'z'; }));
}

bool HasDigits(std::string_view s) {
    return std::ranges::any_of(s, IsAsciiDigit);
}

std::string RemoveDigits(std::string_view s) {
    std::string result(s);
    std::erase_if(result, IsAsciiDigit);
    return result;
}

int Count(std::string_view s, std::string_view str) {
    // The loop below would find an empty text at positions 0 to 3 of "abc" and return 4; this
    // returns 3.
    if (str.empty()) return LengthSafe(s);
    int count = 0;
    // Resuming one byte after a hit, not behind the whole match, is what lets occurrences overlap.
    for (auto at = s.find(str); at != std::string_view::npos; at = s.find(str, at + 1)) ++count;
    return count;
}

std::string Repeat(std::string_view s, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += s;
    return result;
}

std::string& InitStringBuilder() {
    static std::string sb;
    sb.clear();
    return sb;
}

// Keeps one row of the distance table: row[j] is the distance from the part of `from` read so far
// to the first j units of `to`. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, and the last
// entry, 1, is the answer.
int LevenshteinDistance(std::string_view s, std::string_view t) {
    const std::u16string from = ToUtf16(s);
    const std::u16string to = ToUtf16(t);
    std::vector<int> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char16_t unit : from) {
        // The old row[0] is the diagonal neighbour of the first cell; the raised one is the cost
        // of deleting all units read so far.
        int aboveLeft = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const int substitution = aboveLeft + (unit == to[j - 1] ? 0 : 1);
            // Saved before the cell is overwritten, because the next column needs the previous
            // row's value as its diagonal.
            aboveLeft = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, substitution});
        }
    }
    return row.back();
}

std::string WithUTF32Support(std::string_view str) {
    constexpr std::u16string_view prefix = u"0x";
    constexpr std::size_t shortestEscape = prefix.size() + 2;

    const std::u16string units = ToUtf16(str);
    std::u16string_view rest = units;
    std::string result;
    for (auto at = rest.find(prefix); at != rest.npos && rest.size() - at >= shortestEscape;
         at = rest.find(prefix)) {
        const auto first = rest.begin() + at + prefix.size();
        // The run takes in every letter or digit, not just hexadecimal ones, so "0x41pm" is tried
        // as "41pm" and stays unchanged.
        const std::u16string_view digits(first,
                                         std::find_if_not(first, rest.end(), IsLetterOrDigit));
        const std::size_t end = at + prefix.size() + digits.size();
        const std::optional<char32_t> codePoint = ParseCodePoint(digits);
        // For a valid escape only the text before it is copied; a refused one is copied along with
        // it.
        result += ToUtf8(rest.substr(0, codePoint ? at : end));
        if (codePoint) AppendUtf8(result, *codePoint);
        // `end` lies at least past the prefix, so each round shortens the rest and a refused
        // escape is not found again.
        rest.remove_prefix(end);
    }
    return result + ToUtf8(rest);
}

int CompareTexts(std::string_view a, std::string_view b) {
    const auto order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return AsciiLower(x) <=> AsciiLower(y); });
    if (order != 0) return order < 0 ? -1 : 1;
    // The operands are swapped because lower-case letters have the higher byte values: comparing
    // "a" with "A" gives a negative result, which puts "a" first. Zero is left for identical
    // texts.
    return b.compare(a);
}

}  // namespace VelmarTools::StringUtils
