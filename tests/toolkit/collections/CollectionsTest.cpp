/*
 * Checks free functions over sequences and maps with small literal inputs, many of them at a
 * limit: empty or null input, indices out of range, ties. Some calls return a new list, while
 * others change the list they are given and can be chained, so an expected value may describe the
 * state after several steps. Callbacks that append to a local list or raise a counter make the
 * order and number of calls visible.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>

#include "toolkit/collections/Editing.h"
#include "toolkit/collections/Indices.h"
#include "toolkit/collections/Iteration.h"
#include "toolkit/collections/NewLists.h"
#include "toolkit/collections/PrintCollection.h"
#include "toolkit/collections/Queries.h"

namespace VelmarTools::Utils {
namespace {

using Ints = std::vector<int>;

bool IsEven(int value) {
    return value % 2 == 0;
}

TEST(Collections, IndicesOutsideAListClampOrGiveDefaults) {
    const Ints empty;
    const Ints list{4, 5, 6};
    // With no items the bounds are 0 and -1, so a large index gives -1 and a negative one gives 0.
    // Neither may be used to read the empty list.
    EXPECT_EQ(ClampInd(empty, 4), -1);
    EXPECT_EQ(ClampInd(empty, -3), 0);
    EXPECT_THROW(GetElementBounded(empty, 0), std::out_of_range);
    EXPECT_EQ(GetElementBounded(list, 9), 6);
    EXPECT_EQ(GetElementSafe(list, 3), 0);
    EXPECT_EQ(GetElementSafeExpensive(std::list{4, 5}, 1), 5);
    EXPECT_EQ(GetElementSafeExpensive(std::list{4, 5}, 7), 0);
    EXPECT_EQ(GetIndsList(list), (Ints{0, 1, 2}));
    EXPECT_EQ(GetIndsList(-1), empty);
    EXPECT_EQ(IndexOf(list, 7), -1);
    EXPECT_EQ(FindLastIndex(list, IsEven), 2);
}

TEST(Collections, ListsAreEditedInPlace) {
    Ints list;
    EXPECT_THROW(RemoveLast(list), std::out_of_range);
    AddRangeIfNotExists(list, Ints{1, 1, 2});
    AddRepetative(list, 1, 2);
    AddRepetative(list, 9, -1);
    // The list is 1, 2, 1, 1 here, as repeats were skipped and a count of -1 added nothing. Adding
    // 3 and 4 and dropping the first 1 leaves 2, 1, 1, 3, 4, and then the two ends swap.
    Swap(Without(AddingRange(Adding(list, 3), Ints{4}), 1), 0, 4);
    EXPECT_EQ(list, (Ints{4, 1, 1, 3, 2}));
}

TEST(Collections, NullItemsAreLeftOut) {
    const auto one = std::make_shared<int>(1);
    std::vector<std::shared_ptr<int>> list{nullptr, one, nullptr};
    EXPECT_EQ(FilterNulls(list), ToListFromItem(one));
    EXPECT_EQ(PrintCollection(list), ", 1, ");
    AddIfNotNull(list, nullptr);
    RemoveNulls(list);
    EXPECT_EQ(list, ToListFromItem(one));

    std::optional<decltype(list)> lazy;
    // Adding null must not create the list, while the first real item does.
    AddSafe(lazy, nullptr);
    EXPECT_FALSE(lazy);
    AddSafe(lazy, one);
    EXPECT_EQ(lazy, list);

    const auto half = [](int v) { return IsEven(v) ? std::optional(v / 2) : std::nullopt; };
    EXPECT_EQ(FilterConvert(Ints{1, 4}, half), std::vector{std::optional(2)});
}

TEST(Collections, DictionariesComputeAMissingValueOnce) {
    std::map<char, int> values{{'a', 1}, {'b', 2}, {'c', 1}};
    // The argument refers to an entry that the call itself overwrites. 'c' becomes 9 only if the
    // comparison goes on with the old value 1.
    ReplaceValue(values, values['a'], 9);
    int calls = 0;
    Repeat(2, [&] {
        CachedGet(
            'd', [&] { return ++calls; }, values);
    });
    EXPECT_EQ(GetValueWithDefault(values, 'e', 7), 7);
    EXPECT_EQ(Clone(values), (std::map<char, int>{{'a', 9}, {'b', 2}, {'c', 9}, {'d', 1}}));
}

TEST(Collections, NewListsKeepTheOrderOfTheirSource) {
    EXPECT_EQ(Reversed(ToList(std::tuple{1, 2, 3})), (Ints{3, 2, 1}));
    EXPECT_EQ(ConvertAllWithInd(std::list{5, 5}, std::plus{}), (Ints{5, 6}));
    EXPECT_EQ(Filter(Ints{1, 2}, nullptr), (Ints{1, 2}));
    EXPECT_EQ(Filter(Ints{1, 2}, std::function<bool(int)>{}), (Ints{1, 2}));
    EXPECT_EQ(ToList<int>(std::vector<std::any>{1, {}}), (Ints{1, 0}));
    EXPECT_THROW(ToList<int>(std::vector<std::any>{1.5}), std::bad_any_cast);
}

TEST(Collections, UnifyAsksForItemsOnEveryWalkAndNotBefore) {
    const Ints counts{2, 0, 1};
    int calls = 0;
    // The inner lists are {0, 1}, {} and {0}. Nothing is cached, so two walks over three counts
    // make six calls.
    auto all = Unify(counts, [&](int count) {
        ++calls;
        return GetIndsList(count);
    });
    EXPECT_EQ(calls, 0);
    Ints seen;
    Repeat(2, [&] { ForEach(all, [&](int item) { seen.push_back(item); }); });
    EXPECT_EQ(seen, (Ints{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(calls, 6);
}

TEST(Collections, QueriesHandleTiesRangesAndEmptySequences) {
    const Ints empty;
    const Ints list{1, 2, 4, 5};
    const Ints same{5, 4, 2, 1, 1};
    EXPECT_EQ(Find(list, IsEven), 2);
    EXPECT_EQ(FindOnlyOne(list, IsEven), 0);
    EXPECT_EQ(FindOnlyOne(Ints{1, 2}, IsEven), 2);
    // The range covers 2 and 4. Raising the last argument to 3 brings in the odd 5, and a start
    // past the end leaves nothing to fail.
    EXPECT_TRUE(All(list, IsEven, 1, 2));
    EXPECT_FALSE(All(list, IsEven, 1, 3));
    EXPECT_TRUE(All(list, IsEven, 5, 9));
    // All accepts the same values in another order and with a repeat. Any compares by position:
    // 1-5, 2-4, 4-2 and 5-1 hold no equal pair, but 4 is greater than 2.
    EXPECT_TRUE(All(std::pair(&list, &same), std::equal_to{}));
    EXPECT_FALSE(All(std::pair(&empty, &list), std::equal_to{}));
    EXPECT_FALSE(All(std::pair<const Ints*, const Ints*>(&empty, nullptr), std::equal_to{}));
    EXPECT_FALSE(Any(std::pair(&list, &same), std::equal_to{}));
    EXPECT_TRUE(Any(std::pair(&list, &same), std::greater{}));
    EXPECT_FALSE(Any(list, nullptr));

    // The keys are false, true, true, false, so both calls meet a tie and the first item with the
    // winning key is returned.
    EXPECT_EQ(MaxItem(list, IsEven), 2);
    EXPECT_EQ(MinItem(list, IsEven), 1);
    EXPECT_EQ(Min(list, std::identity{}, 7), 1);
    EXPECT_EQ(Min(empty, std::identity{}, 7), 7);
    // The fallback 7 stays out of the comparison when there are items, or it would beat -1 here.
    EXPECT_EQ(Max(list, std::negate{}, 7), -1);
    EXPECT_EQ(Mean(list, std::identity{}), 3);
    EXPECT_TRUE(std::isnan(Mean(empty, std::identity{})));
    EXPECT_EQ(Multiply(std::vector<float>{}), 1);
}

TEST(Collections, WalksVisitInTheirStatedOrder) {
    Ints seen;
    const auto note = [&](int item) { seen.push_back(item); };
    FromTo({3, 1}, note);
    FromTo({2, 2}, note);
    Ints list{7, 8, 9};
    // Going from the back lets the callback remove the current item without shifting those still
    // to be visited.
    ForEachDownTo(list, [&](const int& item) {
        Without(list, item);
        note(item);
    });
    // All three items share the key true, so the index pairs are 0-1, 0-2 and 1-2, noted as 1, 2
    // and 12.
    ForeachDuplicate(Ints{2, 4, 6}, IsEven, [&](int i, int j, bool) { note(10 * i + j); });
    EXPECT_EQ(seen, (Ints{3, 2, 1, 2, 9, 8, 7, 1, 2, 12}));
    EXPECT_TRUE(list.empty());
}

TEST(Collections, PrintsLimitFilterAndNest) {
    const Ints list{1, 2, 3};
    EXPECT_EQ(PrintCollection(Ints{}), "NoItems");
    EXPECT_EQ(PrintCollection(list, ", ", "", 2), "1, 2");
    // A limit of 0 still prints one item, while -1 sets no limit.
    EXPECT_EQ(PrintCollection(list, ", ", "", 0), "1");
    EXPECT_EQ(PrintCollection(list, ", ", "", -1, {}, IsEven), "2");
    const auto inner = [](int count) { return PrintCollection(GetIndsList(count), ""); };
    EXPECT_EQ(PrintCollection(list, "|", "", -1, inner), "0|01|012");
}

}  // namespace
}  // namespace VelmarTools::Utils
