/*
 * Reads decimal numbers in loose notation and compares dotted versions. Both peel off what
 * std::from_chars does not accept, such as blanks and plus signs, and then demand that the
 * remaining text is a number from start to end.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "toolkit/text/StringUtils.h"

namespace VelmarTools::StringUtils {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Removes `mark` from one end of the text, when it stands there.
bool TakeMark(std::string_view& text, std::string_view mark) {
    // The front is tried first and only one mark goes: "-5-" becomes "5-", which then fails to
    // parse.
    if (text.starts_with(mark)) {
        text = Trimmed(text.substr(mark.size()));
    } else if (text.ends_with(mark)) {
        text = Trimmed(text.substr(0, text.size() - mark.size()));
    } else {
        return false;
    }
    return true;
}

/// Removes one sign or one pair of parentheses; true when it makes the number negative.
bool TakeSign(std::string_view& text) {
    if (text.starts_with('(') && text.ends_with(')')) {
        text = Trimmed(text.substr(1, text.size() - 2));
        return true;
    }
    // A plus that was taken ends the search, so "+-5" leaves "-5", which TryParseDecimal refuses.
    return !TakeMark(text, "+") && TakeMark(text, "-");
}

// Gives nothing for an empty text, for leftover characters and for a value out of the type's
// range.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    return value;
}

template <class Number>
bool TryParseDecimal(std::string_view str, Number& val) {
    constexpr std::string_view currencySign = "\u00A4";
    std::string dotted(str);
    // Commas do not group thousands: "1,234" reads as 1.234, and "1,234.5" fails because it ends
    // up with two points.
    std::ranges::replace(dotted, ',', '.');

    std::string_view text = Trimmed(dotted);
    const bool currencyOutside = TakeMark(text, currencySign);
    const bool negative = TakeSign(text);
    // The currency sign may stand outside or inside the sign or parentheses, but is taken only
    // once.
    if (!currencyOutside) TakeMark(text, currencySign);

    // This also keeps out a second sign, "inf" and "nan".
    const bool startsAsNumber = text.find_first_of("0123456789.") == 0;
    const auto number = startsAsNumber ? ParseWhole<Number>(text) : std::nullopt;
    val = number ? (negative ? -*number : *number) : 0;
    return number.has_value();
}

std::optional<int> ParseVersionPart(std::string_view part) {
    part = Trimmed(part);
    // from_chars takes no plus. "+-1" keeps its plus so that it fails and is not read as -1.
    if (part.starts_with('+') && !part.starts_with("+-")) part.remove_prefix(1);
    return ParseWhole<int>(part);
}

std::vector<std::optional<int>> VersionParts(std::string_view version) {
    // Cuts "2.1.0-preview.3" down to "2.1.0", so a preview compares equal to its release.
    version = version.substr(0, version.find("-preview"));
    std::vector<std::optional<int>> parts;
    for (auto dot = version.find('.'); dot != std::string_view::npos; dot = version.find('.')) {
        parts.push_back(ParseVersionPart(version.substr(0, dot)));
        version.remove_prefix(dot + 1);
    }
    // Added even when empty, so a version has at least one part.
    parts.push_back(ParseVersionPart(version));
    return parts;
}

}  // namespace

bool TryParse(std::string_view str, float& val) {
    return TryParseDecimal(str, val);
}

bool TryParse(std::string_view str, double& val) {
    return TryParseDecimal(str, val);
}

bool VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion) {
    const auto minimum = VersionParts(minVersion);
    const auto checked = VersionParts(checkedVersion);
    for (std::size_t i = 0; i < minimum.size(); ++i) {
        // Missing parts do not count as zero: "2.1" does not satisfy "2.1.0", yet "2.1.5"
        // satisfies "2.1".
        if (i >= checked.size()) return false;
        if (!minimum[i] || !checked[i]) {
            throw std::invalid_argument(
                fmt::format("cant parse verisons: {} or {}", minVersion, checkedVersion));
        }
        // The first difference decides and later parts are not looked at, so "3.x" satisfies "2.1"
        // without an exception.
        if (minimum[i] != checked[i]) return minimum[i] < checked[i];
    }
    return true;
}

}  // namespace VelmarTools::StringUtils
