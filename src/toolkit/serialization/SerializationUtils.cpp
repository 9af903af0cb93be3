/*
 * Converts bytes to Base64 text and back through a small bit buffer: the encoder takes in 8 bits
 * and emits 6, and the decoder does the reverse. Both use the same alphabet, in which a
 * character's position is its digit value.
 */
#include "toolkit/serialization/SerializationUtils.h"

namespace VelmarTools::SerializationUtils {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view blanks = " \t\r\n";

}  // namespace

std::string EncodeToString(std::span<const std::uint8_t> encodedBytes) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : encodedBytes) {
        pending = (pending << 8) | byte;
        for (pendingBits += 8; pendingBits >= 6; pendingBits -= 6) {
            text += alphabet[(pending >> (pendingBits - 6)) & 0x3F];
        }
    }
    // Two or four bits can remain; zeros on the right complete the digit. The single byte 0x4D
    // yields 19 ("T") in the loop, leaves the bits 01, and these become 16 ("Q"), so the text is
    // "TQ==".
    if (pendingBits > 0) text += alphabet[(pending << (6 - pendingBits)) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<Bytes> DecodeFromString(std::string_view encodedString) {
    if (encodedString.empty()) return std::nullopt;

    std::string text(encodedString);
    // A text of blanks alone ends as an empty byte list, unlike an empty text, which gives
    // nothing.
    std::erase_if(text, [](char ch) { return blanks.find(ch) != std::string_view::npos; });
    if (text.size() % 4 != 0) throw FormatError("Invalid length of a Base64 text");
    // At most two fill characters are dropped; a third stays and fails the alphabet lookup.
    for (int i = 0; i < 2 && text.ends_with('='); ++i) text.pop_back();

    Bytes bytes;
    std::size_t pending = 0;
    int pendingBits = 0;
    for (const char ch : text) {
        const std::size_t digit = alphabet.find(ch);
        if (digit == std::string_view::npos) throw FormatError("Invalid Base64 character");
        pending = (pending << 6) | digit;
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            // The cast drops older bits still held above the current byte. For "TQ==", 19 * 64 +
            // 16 = 1232, and shifting by 4 gives 77, or 0x4D; the last four bits are discarded.
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

}  // namespace VelmarTools::SerializationUtils
