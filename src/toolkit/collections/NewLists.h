#pragma once

#include <algorithm>
#include <any>
#include <ranges>
#include <tuple>
#include <vector>

#include "toolkit/collections/ItemTraits.h"

// New lists from sequences, which stay as they are.
namespace VelmarTools::Utils {

template <class Sequence, class Convert>
auto ConvertAll(const Sequence& items, Convert convert) {
    std::vector<ResultOf<Convert, const ItemOf<Sequence>&>> result;
    if constexpr (std::ranges::sized_range<const Sequence>) {
        result.reserve(std::ranges::size(items));
    }
    for (const auto& item : items) result.push_back(std::invoke(convert, item));
    return result;
}

template <class Sequence, class Convert>
auto ConvertAllWithInd(const Sequence& items, Convert convert) {
    int ind = 0;
    return ConvertAll(items, [&](const auto& item) { return convert(item, ind++); });
}

template <std::ranges::input_range Sequence>
std::vector<ItemOf<Sequence>> ToList(const Sequence& items) {
    return ConvertAll(items, std::identity{});
}

/// An empty element becomes a default one; one of another type is a `std::bad_any_cast`.
template <class T>
std::vector<T> ToList(const std::vector<std::any>& items) {
    return ConvertAll(items, [](const std::any& item) {
        return item.has_value() ? std::any_cast<T>(item) : T{};
    });
}

template <class T, std::same_as<T>... Rest>
std::vector<T> ToList(const std::tuple<T, Rest...>& items) {
    return std::apply([](const auto&... item) { return std::vector<T>{item...}; }, items);
}

template <class T>
std::vector<T> ToListFromItem(T item) {
    return {std::move(item)};
}

/// A dictionary for a dictionary, a list for any other sequence.
template <class Sequence>
auto Clone(const Sequence& items) {
    if constexpr (requires { typename Sequence::mapped_type; }) {
        return items;
    } else {
        return ToList(items);
    }
}

template <class Sequence>
auto Reversed(const Sequence& items) {
    auto result = ToList(items);
    std::reverse(result.begin(), result.end());
    return result;
}

/// A null filter keeps every item.
template <class Sequence, class Predicate>
std::vector<ItemOf<Sequence>> Filter(const Sequence& items, Predicate filter) {
    if constexpr (std::is_null_pointer_v<Predicate>) {
        return ToList(items);
    } else {
        if constexpr (requires { filter.target_type(); }) {
            if (!filter) return ToList(items);
        }
        std::vector<ItemOf<Sequence>> result;
        std::ranges::copy_if(items, std::back_inserter(result), filter);
        return result;
    }
}

template <class Sequence>
auto FilterNulls(const Sequence& items) {
    return Filter(items, [](const auto& item) { return !IsNull(item); });
}

template <class Sequence, class Convert>
auto FilterConvert(const Sequence& items, Convert convert) {
    return FilterNulls(ConvertAll(items, convert));
}

/// The items of all collections in a row. A lazy view: `getItems` runs when a walk reaches a
/// collection, and `collections` must outlive the view.
template <std::ranges::viewable_range Collections, class GetItems>
auto Unify(Collections&& collections, GetItems getItems) {
    return std::forward<Collections>(collections) | std::views::transform(getItems) |
           std::views::join;
}

}  // namespace VelmarTools::Utils
