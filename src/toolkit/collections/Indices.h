/*
 * Checks, clamps and searches positions in lists as signed ints, so an empty list has the last
 * index -1 and IndIsValid refuses every index for it without a special case. The getters differ in
 * how they treat a bad index: ClampedInd moves it to the nearer end and throws only for an empty
 * list, while the Safe ones return a default item. IndexOf and IndexOfExpensive both end in
 * FindIndex, which walks from the front.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "toolkit/collections/ItemTraits.h"

namespace VelmarTools::Utils {

/// 0, 1, ..., count - 1.
std::vector<int> GetIndsList(int count);

// A null pointer counts as an empty list.
template <std::ranges::sized_range List>
int CountSafe(const List* list) {
    return list ? static_cast<int>(std::ranges::size(*list)) : 0;
}

template <std::ranges::sized_range List>
std::vector<int> GetIndsList(const List& list) {
    return GetIndsList(CountSafe(&list));
}

template <class List>
int LastInd(const List& list) {
    return CountSafe(&list) - 1;
}

template <class List>
bool IndIsValid(const List& list, int ind) {
    return ind >= 0 && ind <= LastInd(list);
}

namespace Detail {
void LogInvalidInd(int count, int ind);
}

template <class List>
bool DebugIndIsValid(const List& list, int ind) {
    if (IndIsValid(list, ind)) return true;
    Detail::LogInvalidInd(CountSafe(&list), ind);
    return false;
}

// With three items, 7 gives 2 and -4 gives 0. For an empty list the result is no valid index: -1
// for an index of 0 or more, otherwise 0. ClampedInd therefore checks for emptiness first.
template <class List>
int ClampInd(const List& list, int ind) {
    return ind < 0 ? 0 : std::min(ind, LastInd(list));
}

/// The element nearest to `ind`. Throws `std::out_of_range` for an empty list.
template <class List>
decltype(auto) ClampedInd(List& list, int ind) {
    if (std::ranges::empty(list)) throw std::out_of_range("The list is empty");
    return list[ClampInd(list, ind)];
}

template <class List>
decltype(auto) GetElementBounded(const List& list, int ind) {
    return ClampedInd(list, ind);
}

/// A default element outside the list.
template <class List>
ItemOf<List> GetElementSafe(const List& list, int ind) {
    return IndIsValid(list, ind) ? list[ind] : ItemOf<List>{};
}

template <class Sequence>
ItemOf<Sequence> GetElementSafeExpensive(const Sequence& items, int ind) {
    if (ind < 0) return {};
    // The bounded next stops at the end, so a large index gives the default item and never runs
    // past the sequence. It also serves sequences without operator[], at the cost of a walk.
    const auto found = std::ranges::next(std::ranges::begin(items), ind, std::ranges::end(items));
    return found == std::ranges::end(items) ? ItemOf<Sequence>{} : *found;
}

/// -1 when there is none, as for all searches for an index.
template <class Sequence, class Predicate>
int FindIndex(const Sequence& items, Predicate predicate) {
    int ind = 0;
    for (const auto& item : items) {
        if (std::invoke(predicate, item)) return ind;
        ++ind;
    }
    return -1;
}

template <class Sequence, class Predicate>
int FindLastIndex(const Sequence& items, Predicate predicate) {
    // Walks forward through the whole sequence and keeps the latest match, so the predicate runs
    // for every item, and sequences that cannot be walked backwards work too.
    int found = -1;
    for (int ind = 0; const auto& item : items) {
        if (std::invoke(predicate, item)) found = ind;
        ++ind;
    }
    return found;
}

template <class Sequence>
int IndexOfExpensive(const Sequence& items, const ItemOf<Sequence>& wanted) {
    return FindIndex(items, [&](const auto& item) { return item == wanted; });
}

template <std::ranges::random_access_range List>
int IndexOf(const List& list, const ItemOf<List>& wanted) {
    return IndexOfExpensive(list, wanted);
}

}  // namespace VelmarTools::Utils
