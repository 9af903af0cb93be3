#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>

namespace VelmarTools::Utils {

template <class Sequence>
using ItemOf = std::ranges::range_value_t<const Sequence>;

template <class Function, class... Arguments>
using ResultOf = std::remove_cvref_t<std::invoke_result_t<Function&, Arguments...>>;

/// True for a pointer, handle or optional that was never set. A handle whose object has been
/// destroyed is not null.
template <class T>
constexpr bool IsNull(const T& item) {
    if constexpr (requires { item.has_value(); }) {
        return !item.has_value();
    } else if constexpr (requires { item.IsNull(); }) {
        return item.IsNull();
    } else if constexpr (std::is_pointer_v<T> || requires { item.get(); }) {
        return item == nullptr;
    } else {
        return false;
    }
}

}  // namespace VelmarTools::Utils
