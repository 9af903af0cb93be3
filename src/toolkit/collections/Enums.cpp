/*
 * Does the work behind the enumeration templates on plain 64-bit integers and a runtime type, so
 * that the templates only look up the type and cast.
 */
#include "toolkit/collections/Enums.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/types/Value.h"

namespace VelmarTools::Utils::Detail {

std::vector<std::int64_t> EnumValues(const Engine::Type& type) {
    auto values = ConvertAll(type.enumerators, &Engine::Enumerator::value);
    // Compared as unsigned, -1 is the largest number, so {-1, 0, 2} becomes {0, 2, -1}.
    std::ranges::sort(values, std::less<std::uint64_t>());
    return values;
}

std::string EnumName(const Engine::Type& type, std::int64_t value) {
    const Engine::Enumerator* known = type.FindEnumerator(value);
    return known ? known->name : fmt::to_string(value);
}

std::int64_t ParseEnum(const Engine::Type& type, std::string_view text) {
    if (const Engine::Enumerator* known = type.FindEnumerator(text)) return known->value;

    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so without the check of the end
    // "12abc" would pass as 12.
    const bool isNumber = parsed.ec == std::errc{} && parsed.ptr == end;
    if (isNumber && Engine::Value::Create(type).SetInteger(number)) return number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a value of {}", text, type.name));
}

}  // namespace VelmarTools::Utils::Detail
