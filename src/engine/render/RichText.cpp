/*
 * Turns text into styled characters in one pass over its bytes. `Next` first consumes all the tags
 * at `offset_`, then decodes one character and gives it the style in force, which is the bold
 * depth and the tops of the two stacks. A tag that cannot be obeyed leaves the offset alone, so it
 * comes out as ordinary text.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

constexpr char32_t replacement = U'\uFFFD';
// Counts both brackets, and bounds the search for a closing one after each opening one.
constexpr size_t longestTag = 32;

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"black", "#000"}, {"white", "#fff"},   {"grey", "#808080"},   {"gray", "#808080"},
    {"red", "#f00"},   {"green", "#0f0"},   {"blue", "#00f"},      {"yellow", "#ff0"},
    {"cyan", "#0ff"},  {"magenta", "#f0f"}, {"orange", "#ffa500"}, {"purple", "#a020f0"},
};

// Takes a name or 3, 4, 6 or 8 hex digits after a #. With "#f80" each digit is a channel, giving
// 1, 8/15 and 0; alpha stays 1 when it is not given.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, digits] : namedColors) {
        if (text == name) text = digits;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const size_t digits = text.size() > 4 ? 2 : 1;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* start = text.data() + i * digits;
        uint8_t value = 0;
        // Parsing stops at the first character that is no hex digit, so a short read means a bad
        // colour.
        if (std::from_chars(start, start + digits, value, 16).ptr != start + digits)
            return std::nullopt;
        channels[i] = value / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Turns a size into a factor of the font size. At a font size of 20, "30" gives 1.5, "+10" gives
// 1.5, "-5" gives 0.75 and "50%" gives 0.5.
std::optional<float> ParseScale(std::string_view text, float fontSize) {
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // `from_chars` accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) return std::nullopt;
    const float scale = value / (percent ? 100 : fontSize) + (relative ? 1 : 0);
    // The range also turns away infinity and NaN, which `from_chars` can read or a font size of 0
    // can produce.
    return scale > 0 && scale < 100 ? std::optional(scale) : std::nullopt;
}

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    // A value that failed to parse changes nothing, and the false makes its tag show as text.
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack) {
    // A closing tag with nothing to close is still swallowed.
    if (!stack.empty()) stack.pop_back();
    return true;
}

}  // namespace

std::optional<StyledCharacter> RichTextReader::Next() {
    while (obeyTags_ && ReadTag()) continue;
    if (offset_ == text_.size()) return std::nullopt;

    StyledCharacter next;
    next.offset = offset_;
    next.character = ReadCharacter();
    next.bold = boldDepth_ > 0;
    if (!scales_.empty()) next.scale = scales_.back();
    if (!colors_.empty()) next.color = colors_.back();
    return next;
}

bool RichTextReader::ReadTag() {
    const std::string_view ahead = text_.substr(offset_, longestTag);
    if (!ahead.starts_with('<')) return false;
    const size_t end = ahead.find('>');
    if (end == std::string_view::npos) return false;

    const std::string_view tag = ahead.substr(1, end - 1);
    const std::string_view name = tag.substr(0, tag.find('='));
    // For size="30" the name is size and the value 30, once the quotes are gone. The minimum keeps
    // `substr` within bounds for tags without an equals sign.
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
        value = value.substr(1, value.size() - 2);
    }
    if (!Obey(name, value)) return false;
    offset_ += end + 1;
    return true;
}

bool RichTextReader::Obey(std::string_view name, std::string_view value) {
    if (name == "color") return Push(colors_, ParseColor(value));
    if (name == "/color") return Pop(colors_);
    if (name == "size") return Push(scales_, ParseScale(value, fontSize_));
    if (name == "/size") return Pop(scales_);
    if (name != "b" && name != "/b") return false;
    // Counting lets nested bold tags last until the outermost closes; the floor of 0 keeps a stray
    // closing tag from cancelling a later opening one.
    boldDepth_ = std::max(boldDepth_ + (name == "b" ? 1 : -1), 0);
    return true;
}

// Needs at least one byte left, which `Next` checks. The leading ones of the first byte give the
// length: C3 A9 has two, so 3 shifted by 6 bits joins 29 hex to make U+00E9.
char32_t RichTextReader::ReadCharacter() {
    const auto lead = static_cast<uint8_t>(text_[offset_++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A lone continuation byte, or a lead longer than UTF-8 allows, costs one byte.
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call reads it as a fresh start.
        if (offset_ == text_.size() || (text_[offset_] & 0xC0) != 0x80) return replacement;
        character = character << 6 | (static_cast<uint8_t>(text_[offset_++]) & 0x3Fu);
    }
    return character;
}

}  // namespace Engine
