/*
 * Makes one test of each shipped level and reports every problem that TryLevel finds as a failure
 * of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/LevelTrial.h"

namespace Testing {
namespace {

class ShippedLevel : public testing::TestWithParam<std::string> {};

TEST_P(ShippedLevel, WaitsUntouchedAndIsMendedInHintOrder) {
    for (const std::string& problem : TryLevel(GetParam())) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "a-b"
                             // becomes "a_b".
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace Testing
