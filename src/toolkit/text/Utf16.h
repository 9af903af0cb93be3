#pragma once

#include <string>
#include <string_view>

// Texts are kept as UTF-8, but stored hashes and lengths are defined on UTF-16 units.
namespace VelmarTools {

/// A malformed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

/// An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

/// `codePoint` must be a Unicode scalar value.
void AppendUtf8(std::string& text, char32_t codePoint);

constexpr bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}
constexpr bool IsUnicodeScalar(char32_t value) {
    return value <= 0x10FFFF && !IsSurrogate(value);
}

}  // namespace VelmarTools
