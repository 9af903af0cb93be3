/*
 * Checks random draws by collecting the distinct results of many repeats, so the tests need no
 * fixed seed. Enum draws depend on registration with the engine, which the last test does halfway
 * through.
 */
#include "toolkit/numbers/RandomValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/types/TypeBuilder.h"
#include "support/SceneDriver.h"
#include "toolkit/collections/Enums.h"

namespace VelmarTools::Utils {
namespace {

template <class Draw>
auto Outcomes(Draw draw) {
    std::set<decltype(draw())> outcomes;
    // 200 draws make a gap very unlikely: a given one of the six shuffles below is missed with a
    // chance of (5/6)^200.
    for (int i = 0; i < 200; ++i) outcomes.insert(draw());
    return outcomes;
}

TEST(RandomValues, IntegerDrawsIncludeBothEndsUpToTheLargest) {
    Testing::SceneDriver game;
    EXPECT_EQ(Outcomes([] { return Random(1, 3); }), (std::set{1, 2, 3}));
    EXPECT_EQ(Outcomes([] { return Random(4, 3); }), std::set{4});
    EXPECT_EQ(Outcomes([] { return Random(INT_MAX - 1, INT_MAX); }),
              (std::set{INT_MAX - 1, INT_MAX}));
    // The full range has 2^32 values, more than an int can count; taking the sign reduces them to
    // two outcomes.
    EXPECT_EQ(Outcomes([] { return Random(INT_MIN, INT_MAX) < 0; }).size(), 2U);
    EXPECT_EQ(Outcomes([] { return Shuffle(std::vector{1, 2, 3}); }).size(), 6U);
}

TEST(RandomValues, PicksStayAmongTheAllowedElements) {
    Testing::SceneDriver game;
    const std::vector list{5, 0, 5, 7};
    // Equal values share their first index, so the five at index 2 is not reported as 2.
    EXPECT_EQ(Outcomes([&] { return RandomIndWhere(list, [](int v) { return v > 0; }); }),
              (std::set{0, 3}));
    EXPECT_EQ(RandomIndWhere(list, [](int v) { return v < 0; }), -1);
    EXPECT_EQ(RandomElement(std::vector<int>{}, 9), 9);
    EXPECT_EQ(Outcomes([] {
                  return RandomFromProbabilities(std::vector{1.f, 0.f, 2.f, 0.f});
              }),
              (std::set{0, 2}));
    // With no weight above zero the last index is returned; with no weights at all the result is
    // -1.
    EXPECT_EQ(RandomFromProbabilities(std::vector{0.f, 0.f, 0.f}), 2);
    EXPECT_EQ(RandomFromProbabilities({}), -1);
}

enum class Turn { Left = -1, None, Right };

TEST(RandomValues, EnumerationsComeFromTheRegistryInUnsignedOrder) {
    Testing::SceneDriver game;
    // Before registration the element draw throws, while RandomValue still returns the member
    // valued zero.
    EXPECT_THROW(RandomEnumElement<Turn>(), std::out_of_range);
    EXPECT_EQ(RandomValue<Turn>(), Turn::None);

    Engine::RegisterEnum<Turn>(
        "Turn", {{"Left", Turn::Left}, {"Right", Turn::Right}, {"None", Turn::None}});
    std::vector<Turn> seen;
    ForEach<Turn>([&](Turn turn) { seen.push_back(turn); });
    // Left is -1, which is the largest value when compared as unsigned and so comes last, whatever
    // the order of registration.
    EXPECT_EQ(seen, (std::vector{Turn::None, Turn::Right, Turn::Left}));
    EXPECT_EQ(Outcomes(RandomEnumElement<Turn>).size(), 3U);
}

}  // namespace
}  // namespace VelmarTools::Utils
