#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "toolkit/text/StringUtils.h"

namespace VelmarTools::Utils {

/// The natural order of sort keys: not-a-number lies below every number, and texts follow
/// `StringUtils::CompareTexts`.
template <class Key>
bool KeyIsLess(const Key& a, const Key& b) {
    if constexpr (std::floating_point<Key>) {
        return std::isnan(a) ? !std::isnan(b) : a < b;
    } else if constexpr (std::convertible_to<Key, std::string_view>) {
        return StringUtils::CompareTexts(a, b) < 0;
    } else {
        return a < b;
    }
}

/// Stable, so that the result is the same with every standard library.
template <class T, class ByWhat>
void SortBy(std::vector<T>& list, ByWhat byWhat, bool descending = false) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) {
        return KeyIsLess(std::invoke(byWhat, descending ? b : a),
                         std::invoke(byWhat, descending ? a : b));
    });
}

/// Sorts in place and returns the same list.
template <class T, class ByWhat>
std::vector<T>& SortedBy(std::vector<T>& list, ByWhat byWhat, bool descending = false) {
    SortBy(list, byWhat, descending);
    return list;
}

template <class T, class ByWhat>
std::vector<T> SortedBy(std::vector<T>&& list, ByWhat byWhat, bool descending = false) {
    SortBy(list, byWhat, descending);
    return std::move(list);
}

/// Inserts into a list that is sorted by key, before the items with an equal key.
template <class T, class GetKey>
void AddSorted(std::vector<T>& list, std::type_identity_t<T> item, GetKey getKey,
               bool descending = false) {
    const auto key = std::invoke(getKey, item);
    const auto place = std::ranges::find_if_not(list, [&](const T& other) {
        const auto& otherKey = std::invoke(getKey, other);
        return descending ? KeyIsLess(key, otherKey) : KeyIsLess(otherKey, key);
    });
    list.insert(place, std::move(item));
}

namespace Detail {

/// Takes out items that need follow none of the rest; a cycle is what remains.
template <class T, class MustFollow>
bool HasCycle(const std::vector<T>& list, MustFollow mustFollow) {
    std::vector<const T*> rest;
    rest.reserve(list.size());
    for (const T& item : list) rest.push_back(&item);
    while (!rest.empty()) {
        const auto free = std::ranges::find_if(rest, [&](const T* item) {
            return std::ranges::none_of(
                rest, [&](const T* other) { return other != item && mustFollow(*item, *other); });
        });
        if (free == rest.end()) return true;
        rest.erase(free);
    }
    return false;
}

}  // namespace Detail

/// For short lists. `compare(a, b) > 0` means that a must come after b; most pairs may be free. An
/// item jumps to just behind the first later one that it must follow: the controllers' update order
/// rests on exactly these moves. Constraints that form a cycle are a `std::logic_error`.
template <class T, class Compare>
void SortPartialOrder(std::vector<T>& list, Compare compare) {
    const auto mustFollow = [&](const T& a, const T& b) { return compare(a, b) > 0; };
    if (Detail::HasCycle(list, mustFollow)) throw std::logic_error("The order has a cycle");

    // A jump never changes which items lie behind an earlier place, so one pass is enough.
    for (auto place = list.begin(); place != list.end();) {
        const auto leader = std::find_if(place + 1, list.end(),
                                         [&](const T& other) { return mustFollow(*place, other); });
        if (leader == list.end()) {
            ++place;
        } else {
            std::rotate(place, place + 1, leader + 1);
        }
    }
}

}  // namespace VelmarTools::Utils
