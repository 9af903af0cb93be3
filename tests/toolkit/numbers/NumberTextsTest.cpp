/*
 * Pins the exact text that numbers, money, percentages and durations are shown as. The tables pair
 * an input with its text and go through one formatter each, with values placed around rounding
 * steps, unit limits and integer limits.
 */
#include "toolkit/numbers/NumberTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace VelmarTools::Utils {
namespace {

using Cases = std::vector<std::pair<double, std::string>>;

TEST(NumberTexts, CompactNumbersRoundHalfToEven) {
    // The suffix is chosen before rounding to four significant digits, so 999999 becomes 1000K and
    // 9999.5 becomes 10000 without a suffix. Values below zero get no suffix and are clamped to
    // the int range.
    const Cases cases{{0, "0"},
                      {2.5, "2"},
                      {3.5, "4"},
                      {-2.5, "-2"},
                      {9999.4, "9999"},
                      {9999.5, "10000"},
                      {10000, "10K"},
                      {10049, "10.05K"},
                      {12345, "12.34K"},
                      {123456, "123.5K"},
                      {999999, "1000K"},
                      {1e6, "1M"},
                      {1234567, "1.235M"},
                      {1.5e12, "1.5T"},
                      {1e36, "1ai"},
                      {1e48, "1TTTT"},
                      {-50000, "-50000"},
                      {-1e300, "-2147483648"},
                      {2e51, "2e+51"},
                      {INFINITY, "inf"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToStringWithSuffixes(value), text);
    EXPECT_EQ(ToShownMoney(1500), "$1500");
    EXPECT_EQ(ToShownMoney(25000, false), "25K");
    EXPECT_EQ(ToString(0.125, 2), "0.12");
    EXPECT_EQ(ToString(-0.001, 2), "0");
    EXPECT_THROW(ToString(1, 16), std::invalid_argument);
}

TEST(NumberTexts, PercentsTruncateInTheirOwnPrecision) {
    EXPECT_EQ(ToShownPercents(0.999), "99%");
    // As a double, 0.29 * 100 is just under 29 and truncates to 28; the float product on the next
    // line reaches 29.
    EXPECT_EQ(ToShownPercents(0.29), "28%");
    EXPECT_EQ(ToShownPercents(0.29f), "29%");
    EXPECT_EQ(ToShownPercents(1e30), "2147483647%");
}

TEST(NumberTexts, DurationsShowTheirLargestUnits) {
    // A zero unit ends the text, so 3601 s (1 h 0 m 1 s) shows 1 h. A month is 30 days and a year
    // 365.
    const Cases longForms{{0.9, "0 s"},          {59.99, "59 s"},   {60, "1 m"},
                          {61, "1 m 1 s"},       {3601, "1 h"},     {3660, "1 h 1 m"},
                          {3661, "1 h 1 m 1 s"}, {86460, "1 d"},    {90060, "1 d 1 h"},
                          {2592000, "1 m"},      {31968000, "1 y"}, {34214400, "1 y 1 m 1 d"},
                          {-5, "-5 s"}};
    for (const auto& [seconds, text] : longForms) EXPECT_EQ(ToShownTime(seconds), text);
    const Cases shortForms{
        {0, "0:0"}, {65, "1:5"}, {3725, "1:2:5"}, {86400, "1:0:0:0"}, {-65, "-1:-5"}};
    for (const auto& [seconds, text] : shortForms) EXPECT_EQ(ToShownTimeShort(seconds), text);
    // 1157 whole days split into 3 * 365 + 2 * 30 + 2.
    EXPECT_EQ(SplitTime(100000000), (TimeParts{3, 2, 2, 9, 46, 40}));
}

}  // namespace
}  // namespace VelmarTools::Utils
