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

/// True for a pointer, `Ref` or optional that is not set. A `Ref` whose object has been
/// destroyed is not null.
template <class T>
constexpr bool IsNull(const T& item) {
    if constexpr (requires { item.has_value(); }) {
        return !item.has_value();
    } else if constexpr (requires {
                             item.handle().generation;
                             item.get();
                         }) {
        return item.handle().generation == 0;
    } else if constexpr (std::is_pointer_v<T> || requires { item.get(); }) {
        return item == nullptr;
    } else {
        return false;
    }
}

}  // namespace VelmarTools::Utils
