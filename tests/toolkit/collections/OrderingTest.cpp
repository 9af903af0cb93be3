/*
 * Checks partial ordering by pairwise rules, full sorting by a key and insertion into a sorted
 * list. PartiallySorted turns text into a list of characters and back, so a whole arrangement can
 * be compared as one string.
 */
#include "toolkit/collections/Ordering.h"

#include <gtest/gtest.h>

namespace VelmarTools::Utils {
namespace {

/// A rule "AB" says that A must come after B.
std::string PartiallySorted(std::string_view items, const std::vector<std::string>& rules) {
    std::vector<char> list(items.begin(), items.end());
    // The comparison gives 1 when a rule puts a after b and otherwise 0, which says nothing about
    // the opposite order.
    SortPartialOrder(list, [&](char a, char b) {
        return static_cast<int>(std::ranges::count(rules, std::string{a, b}));
    });
    return {list.begin(), list.end()};
}

TEST(Ordering, PartialOrderMakesExactlyItsJumps) {
    EXPECT_EQ(PartiallySorted("ABC", {"AC"}), "BCA");
    // Putting each item right behind the one it must follow gives BACD, ACBD and then CBAD. D has
    // no rule and stays last.
    EXPECT_EQ(PartiallySorted("ABCD", {"AB", "BC"}), "CBAD");
    EXPECT_EQ(PartiallySorted("BADC", {"AB", "BC"}), "DCBA");
    EXPECT_EQ(PartiallySorted("DCBA", {"AB", "BC"}), "DCBA");
    EXPECT_EQ(PartiallySorted("", {}), "");
    // The rules form a circle, so no arrangement can satisfy them and the sort has to give up.
    EXPECT_THROW(PartiallySorted("ABCD", {"AB", "BC", "CA"}), std::logic_error);
}

TEST(Ordering, TextsAndNumbersSortByOneFixedRule) {
    using Texts = std::vector<std::string>;
    // Letters compare without regard to case first, and lower case goes first on a tie, as with b
    // and B.
    EXPECT_EQ(SortedBy(Texts{"b", "Ab", "B", "a", "Zoo", "apple"}, std::identity{}),
              (Texts{"a", "Ab", "apple", "b", "B", "Zoo"}));

    std::vector<float> numbers{2, NAN, -INFINITY, 3};
    SortBy(numbers, std::identity{}, true);
    EXPECT_TRUE(std::isnan(numbers.back()));
    // NaN goes last even in descending order. It is taken off because it never equals itself and
    // would fail the list comparison.
    numbers.pop_back();
    EXPECT_EQ(numbers, (std::vector<float>{3, 2, -INFINITY}));
}

TEST(Ordering, AddSortedGoesBeforeEqualKeys) {
    const auto tens = [](int value) { return value / 10; };
    std::vector ascending{10, 50, 70};
    std::vector descending{70, 50, 10};
    // The key of 55 is 5, the same as that of 50, so it lands in front of 50 in either direction.
    AddSorted(ascending, 55, tens);
    AddSorted(descending, 55, tens, true);
    AddSorted(descending, 0, tens, true);
    EXPECT_EQ(ascending, (std::vector{10, 55, 50, 70}));
    EXPECT_EQ(descending, (std::vector{70, 55, 50, 10, 0}));
}

}  // namespace
}  // namespace VelmarTools::Utils
