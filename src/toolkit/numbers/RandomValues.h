#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/collections/Indices.h"
#include "toolkit/collections/NewLists.h"

// Draws from the run's shared generator.
namespace VelmarTools::Utils {

int RandomInt();
std::int64_t RandomLong();
/// Both ends are included. `to` = `from` - 1 gives `from`.
int Random(int from, int to);
float Random(float from, float to);
/// The ends may come in either order.
float RandomBetween(float a, float b);
bool Chance(float chance);

/// Index i has the probability weights[i] / sum. All-zero weights give the last index, none -1.
int RandomFromProbabilities(std::span<const float> weights);

/// 0 for a count of 0.
int RandomInd(int count);

template <std::ranges::sized_range List>
int RandomInd(const List& list) {
    return RandomInd(CountSafe(&list));
}

template <class List>
ItemOf<List> RandomElement(const List& list, ItemOf<List> ifEmpty = {}) {
    return std::ranges::empty(list) ? ifEmpty : list[RandomInd(list)];
}

/// The first index of a random element that meets the condition; -1 when none does.
template <class List, class Condition>
int RandomIndWhere(const List& list, Condition condition) {
    const auto matches = Filter(list, condition);
    return matches.empty() ? -1 : IndexOf(list, RandomElement(matches));
}

template <class Sequence>
std::vector<ItemOf<Sequence>> Shuffle(const Sequence& items) {
    auto list = ToList(items);
    for (int i = 0; i < LastInd(list); ++i) {
        std::iter_swap(list.begin() + i, list.begin() + Random(i, LastInd(list)));
    }
    return list;
}

}  // namespace VelmarTools::Utils
