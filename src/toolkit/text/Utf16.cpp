/*
 * Converts between UTF-8 and UTF-16 one code point at a time. The two TakeCodePoint overloads
 * remove a character from the front of a view and return a scalar value, with U+FFFD for bad
 * input, so the encoding side needs no checks. They must be given a text that is not empty.
 */
#include "toolkit/text/Utf16.h"

#include <array>
#include <bit>

namespace VelmarTools {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstSupplementary = 0x10000;
constexpr char16_t highSurrogate = 0xD800;
constexpr char16_t lowSurrogate = 0xDC00;

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: none for ASCII, one for a stray continuation byte, two
    // to four for a sequence. 0xE2 has three, and the mask 0x0F below keeps its value bits, 2.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    char32_t value = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not removed, so it starts the next character: 0xE2 followed by "A"
        // gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        value = (value << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, firstSupplementary};
    // Refuses values written with more bytes than needed, such as 0xC0 0x80 for zero.
    const bool overlong = value < smallestOfLength[length];
    return overlong || !IsUnicodeScalar(value) ? replacementCharacter : value;
}

char32_t TakeCodePoint(std::u16string_view& text) {
    const char16_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) return first;

    const bool paired = first < lowSurrogate && !text.empty() && IsSurrogate(text.front()) &&
                        text.front() >= lowSurrogate;
    // Only the lone half has been removed; the unit after it is decoded on its own.
    if (!paired) return replacementCharacter;
    const char16_t second = text.front();
    text.remove_prefix(1);
    // For 0xD83D 0xDE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return firstSupplementary + ((first - highSurrogate) << 10) + (second - lowSurrogate);
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    while (!utf8.empty()) {
        const char32_t codePoint = TakeCodePoint(utf8);
        if (codePoint < firstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            const char32_t offset = codePoint - firstSupplementary;
            units += static_cast<char16_t>(highSurrogate + (offset >> 10));
            units += static_cast<char16_t>(lowSurrogate + (offset & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string text;
    text.reserve(utf16.size());
    while (!utf16.empty()) AppendUtf8(text, TakeCodePoint(utf16));
    return text;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int trailing = codePoint < 0x800 ? 1 : codePoint < firstSupplementary ? 2 : 3;
    // The shift builds the length marker, and the cast drops the bits above it. U+20AC has two
    // trailing bytes: marker 0xE0 and top bits 2 give 0xE2, then 0x82 and 0xAC follow.
    text += static_cast<char>((0xFF80U >> trailing) | (codePoint >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | ((codePoint >> (6 * i)) & 0x3F));
    }
}

}  // namespace VelmarTools
