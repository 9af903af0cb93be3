/*
 * Checks a pool, a two-way lookup and a delayed value. The pool's factory returns a running
 * number, so each item tells when it was made. The lookup tests try refused additions and removals
 * and then read from both sides, since a half-finished change would show up there.
 */
#include <gtest/gtest.h>

#include "support/SceneDriver.h"
#include "toolkit/collections/NewLists.h"
#include "toolkit/containers/Delayed.h"
#include "toolkit/containers/Lens.h"
#include "toolkit/containers/Pool.h"

namespace VelmarTools {
namespace {

TEST(Pool, CreatesOnlyWhenEmpty) {
    int made = 0;
    // One item is made in advance, so the second Get has to call the factory. Later the item
    // returned last comes out first.
    Pool<int> pool(1, [&] { return ++made; });
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
    pool.Return(2);
    pool.Return(1);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.totalItemsCount(), 2);
}

TEST(Lens, PairsOfOneTypeGoTogether) {
    // With one type on both sides, either half of a pair finds the other. 'c' is its own partner
    // and appears once in a walk.
    Lens<char> lens{{'a', 'b'}, {'c', 'c'}};
    EXPECT_THROW(lens.Add('d', 'b'), std::invalid_argument);
    // The refused pair must leave no trace, so 'd' is absent here.
    EXPECT_EQ(Utils::ToList(lens), (std::vector{'a', 'b', 'c'}));
    EXPECT_EQ(lens['b'], 'a');
    lens.Remove('b');
    EXPECT_THROW(lens['a'], std::out_of_range);
    EXPECT_EQ(lens['c'], 'c');
}

TEST(Lens, BothDirectionsAlwaysAgree) {
    Lens<int, std::string> lens{{1, "p"}, {2, "q"}, {3, "r"}};
    EXPECT_THROW(lens.Add(4, "p"), std::invalid_argument);
    // The arguments belong to two different pairs, 1-p and 2-q. Both pairs go completely, which
    // leaves 3-r.
    lens.Remove(1, "q");

    int number = 0;
    std::string text;
    EXPECT_FALSE(lens.TryGetValue("p", number));
    EXPECT_FALSE(lens.TryGetValue(2, text));
    EXPECT_EQ(lens["r"], 3);
    // The second walk shows that the first did not use anything up.
    for (int walk = 0; walk < 2; ++walk) EXPECT_EQ(std::ranges::distance(lens), 1);
}

TEST(Lens, AWalkGoesInTheOrderOfTheSecondType) {
    const Lens<int, std::string> lens{{1, "q"}, {2, "p"}, {3, "r"}};
    EXPECT_EQ(Utils::ToList(lens),
              (std::vector<std::pair<int, std::string>>{{2, "p"}, {1, "q"}, {3, "r"}}));
}

TEST(Delayed, ReadsWhatWasSetADelayAgo) {
    Testing::SceneDriver game;
    Delayed<char> delayed(1);
    EXPECT_EQ(delayed.value(), 0);
    delayed.SetCurrValue('A');
    game.Wait(0.5f);
    delayed.SetCurrValue('B');
    game.Wait(0.7f);
    delayed.SetCurrValue('C');
    game.Wait(0.2f);
    EXPECT_EQ(delayed.value(), 'B');
    // With nothing newer set, the last value stays readable however long the wait is.
    game.Wait(5);
    EXPECT_EQ(delayed.value(), 'C');
}

}  // namespace
}  // namespace VelmarTools
