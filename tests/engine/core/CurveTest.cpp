#include "engine/core/Curve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Curve, FollowsItsTangentsBetweenKeysAndHoldsBeyondThem) {
    // Keys of t squared, given out of order: a cubic reproduces it exactly.
    const Curve curve{{3, 9, 6, 6}, {1, 1, 2, 2}};
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 4);
    EXPECT_EQ(curve.Evaluate(-5), 1);
    EXPECT_EQ(curve.Evaluate(7), 9);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curve, EvenedOutTangentsAreTheMeanOfTheNeighbouringSlopes) {
    Curve curve{{0, 0}, {1, 2}, {3, 0}};
    curve.EvenOutTangents();
    const float expected[] = {2, 0.5f, -1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(curve.keys()[i].inTangent, expected[i]);
        EXPECT_EQ(curve.keys()[i].outTangent, expected[i]);
    }
}

}  // namespace
}  // namespace Engine
