#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/collections/ItemTraits.h"

namespace VelmarTools::Utils {

/// Counts up or down; both ends are included.
template <class Action>
void FromTo(std::pair<int, int> range, Action action) {
    const auto [from, to] = range;
    const int step = from < to ? 1 : -1;
    for (int i = from; i != to; i += step) action(i);
    action(to);
}

template <class Action>
void Repeat(int count, Action action) {
    for (int i = 0; i < count; ++i) action();
}

template <std::ranges::input_range Sequence, class Action>
void ForEach(Sequence&& items, Action action) {
    std::ranges::for_each(items, action);
}

template <class Sequence, class Action>
void ForEachWithInd(Sequence&& items, Action action) {
    for (int ind = 0; auto&& item : items) action(item, ind++);
}

/// From the last element to the first. The action gets a copy, so it may remove that element.
template <class T, class Action>
void ForEachDownTo(const std::vector<T>& list, Action action) {
    for (std::size_t ind = list.size(); ind-- > 0;) action(T(list.at(ind)));
}

/// Calls `onDuplicateFound(i, j, key)` for all i < j whose keys are equal and not null. The
/// callback may shorten the list.
template <class T, class WhatToCompare, class OnDuplicateFound>
void ForeachDuplicate(const std::vector<T>& list, WhatToCompare whatToCompare,
                      OnDuplicateFound onDuplicateFound) {
    for (int i = 0; i < std::ssize(list) - 1; ++i) {
        for (int j = i + 1; j < std::ssize(list); ++j) {
            const auto key = std::invoke(whatToCompare, list[i]);
            if (!IsNull(key) && key == std::invoke(whatToCompare, list[j])) {
                onDuplicateFound(i, j, key);
            }
        }
    }
}

}  // namespace VelmarTools::Utils
