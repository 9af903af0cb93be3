/*
 * Searches sequences, tests conditions over one or two of them, and reduces them to a float by way
 * of a caller's function. Nothing is kept between calls; each template walks the sequences it is
 * given. `MaxItem` and `MinItem` share one loop in `Detail::Best`, while `Min` runs through `Max`
 * with negated values.
 */
#pragma once

#include <algorithm>
#include <limits>
#include <utility>

#include "toolkit/collections/ItemTraits.h"

// Searches that find nothing give a default item.
namespace VelmarTools::Utils {

// Overwrites `t` on failure too, so a value stored there beforehand is lost.
template <class Sequence, class Predicate>
bool TryGetValue(const Sequence& items, Predicate predicate, ItemOf<Sequence>& t) {
    const auto found = std::ranges::find_if(items, predicate);
    const bool exists = found != std::ranges::end(items);
    t = exists ? *found : ItemOf<Sequence>{};
    return exists;
}

// A default result may also be an item that matched; `TryGetValue` tells the two cases apart.
template <class Sequence, class Predicate>
ItemOf<Sequence> Find(const Sequence& items, Predicate predicate) {
    const auto found = std::ranges::find_if(items, predicate);
    return found == std::ranges::end(items) ? ItemOf<Sequence>{} : *found;
}

/// A default item also when more than one matches.
template <class Sequence, class Predicate>
ItemOf<Sequence> FindOnlyOne(const Sequence& items, Predicate predicate) {
    const auto end = std::ranges::end(items);
    const auto found = std::ranges::find_if(items, predicate);
    // The second search starts just behind the first match, so no item is tested twice. The
    // comparison with `end` has to come first, because an iterator at the end cannot be advanced.
    if (found == end || std::ranges::any_of(std::ranges::next(found), end, predicate)) return {};
    return *found;
}

/// Tests the positions from `startInd` to `endInd`, both included, as far as they exist.
template <class Sequence, class Predicate>
bool All(const Sequence& items, Predicate predicate, int startInd, int endInd) {
    for (int ind = 0; const auto& item : items) {
        if (ind > endInd) break;
        // `ind++` stands first so that items before `startInd` are counted too. With 1 and 2 on
        // four items, the predicate sees the second and third, and the loop breaks at index 3. A
        // range that covers no item gives true.
        if (ind++ >= startInd && !std::invoke(predicate, item)) return false;
    }
    return true;
}

/// True when every item of either sequence has a partner in the other; false when one is null.
template <class First, class Second, class Condition>
bool All(std::pair<First*, Second*> sequences, Condition condition) {
    const First* first = sequences.first;
    const Second* second = sequences.second;
    if (!first || !second) return false;
    const auto hasSecond = [&](const auto& x) {
        return std::ranges::any_of(*second, [&](const auto& y) { return condition(x, y); });
    };
    const auto hasFirst = [&](const auto& y) {
        return std::ranges::any_of(*first, [&](const auto& x) { return condition(x, y); });
    };
    // Two empty sequences pass, but an empty one against a filled one fails. Each direction may
    // try every pair, so the cost grows with the product of the lengths.
    return std::ranges::all_of(*first, hasSecond) && std::ranges::all_of(*second, hasFirst);
}

/// Walks both sequences in step until one ends.
template <class First, class Second, class Condition>
bool Any(std::pair<First*, Second*> sequences, Condition condition) {
    // Negating the condition makes `mismatch` stop at the first pair that satisfies it: for
    // equality, {1, 5} and {2, 5, 9} stop at the fives. Both pointers must be set, as they are
    // dereferenced here.
    const auto [x, y] = std::ranges::mismatch(*sequences.first, *sequences.second,
                                              std::not_fn(std::ref(condition)));
    return x != std::ranges::end(*sequences.first) && y != std::ranges::end(*sequences.second);
}

/// False without a condition.
template <std::ranges::input_range Sequence>
bool Any(const Sequence& items, const std::function<bool(const ItemOf<Sequence>&)>& condition) {
    // Calling an empty `std::function` throws, hence the check before the search.
    return condition && std::ranges::any_of(items, condition);
}

namespace Detail {

/// The first item whose value beats `start` and all others, with that value. Not-a-number never
/// wins.
template <class Sequence, class GetValue, class Beats>
auto Best(const Sequence& items, GetValue& getValue, float start, Beats beats) {
    std::pair<ItemOf<Sequence>, float> best{{}, start};
    for (const auto& item : items) {
        const auto value = static_cast<float>(std::invoke(getValue, item));
        // The strict comparisons passed in keep the earlier of equal items: 3, 7, 7 under
        // `std::greater` yields the second. If nothing beats `start`, the default item remains.
        if (beats(value, best.second)) best = {item, value};
    }
    return best;
}

inline constexpr float highest = std::numeric_limits<float>::max();

}  // namespace Detail

// An item valued at negative infinity or the lowest finite float cannot win, since it does not
// beat the start value.
template <class Sequence, class GetValue>
ItemOf<Sequence> MaxItem(const Sequence& items, GetValue getValue) {
    return Detail::Best(items, getValue, -Detail::highest, std::greater{}).first;
}

template <class Sequence, class GetValue>
ItemOf<Sequence> MinItem(const Sequence& items, GetValue getValue) {
    return Detail::Best(items, getValue, Detail::highest, std::less{}).first;
}

template <class Sequence, class GetValue>
float Max(const Sequence& items, GetValue getValue, float defaultValue) {
    if (std::ranges::empty(items)) return defaultValue;
    float max = -Detail::highest;
    // `std::max` returns its first argument when the comparison is false, so not-a-number is
    // passed over as long as `max` comes first.
    for (const auto& item : items) max = std::max<float>(max, std::invoke(getValue, item));
    return max;
}

template <class Sequence, class GetValue>
float Min(const Sequence& items, GetValue getValue, float defaultValue) {
    // Values 2 and 5 become -2 and -5, whose maximum -2 turns back into 2. The default is negated
    // twice and so comes out unchanged.
    return -Max(
        items, [&](const auto& item) { return -static_cast<float>(std::invoke(getValue, item)); },
        -defaultValue);
}

/// Not-a-number for an empty sequence.
template <class Sequence, class GetValue>
float Mean(const Sequence& items, GetValue getValue) {
    if (std::ranges::empty(items)) return std::numeric_limits<float>::quiet_NaN();
    float sum = 0;
    for (const auto& item : items) sum += std::invoke(getValue, item);
    return sum / static_cast<float>(std::ranges::distance(items));
}

// An empty sequence gives 1, the neutral factor.
template <class Sequence>
float Multiply(const Sequence& factors) {
    float product = 1;
    for (const float factor : factors) product *= factor;
    return product;
}

}  // namespace VelmarTools::Utils
