#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/types/TypeOf.h"
#include "toolkit/collections/NewLists.h"
#include "toolkit/numbers/RandomValues.h"

// For enumerations that the type registry knows; any other has no values and no names.
namespace VelmarTools::Utils {

namespace Detail {

std::vector<std::int64_t> EnumValues(const Engine::Type& type);
std::string EnumName(const Engine::Type& type, std::int64_t value);
std::int64_t ParseEnum(const Engine::Type& type, std::string_view text);

}  // namespace Detail

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Ascending as unsigned numbers, so negative values come last.
template <Enumeration T>
std::vector<T> EnumValues() {
    return ConvertAll(Detail::EnumValues(Engine::TypeOf<T>()),
                      [](std::int64_t value) { return static_cast<T>(value); });
}

/// The number, for a value that has no name.
template <Enumeration T>
std::string EnumName(T value) {
    return Detail::EnumName(Engine::TypeOf<T>(), static_cast<std::int64_t>(value));
}

/// Takes an exact name or a number; anything else is a `std::invalid_argument`.
template <Enumeration T>
T ParseEnum(std::string_view text) {
    return static_cast<T>(Detail::ParseEnum(Engine::TypeOf<T>(), text));
}

template <Enumeration T>
constexpr bool EnumEquals(T a, T b) {
    return a == b;
}

template <Enumeration T, class Action>
void ForEach(Action action) {
    std::ranges::for_each(EnumValues<T>(), action);
}

/// Throws `std::out_of_range` when there are no values.
template <Enumeration T>
T RandomEnumElement() {
    const std::vector<T> values = EnumValues<T>();
    return values.at(RandomInd(values));
}

/// The default value when there are none.
template <Enumeration T>
T RandomValue() {
    return RandomElement(EnumValues<T>());
}

}  // namespace VelmarTools::Utils
