/*
 * Compares hashes with literal results, so a change to the algorithm that alters one of these
 * outputs fails here.
 */
#include "toolkit/numbers/Hashing.h"

#include <gtest/gtest.h>

namespace VelmarTools::Utils {
namespace {

TEST(Hashing, NumbersGiveTheStoredValues) {
    EXPECT_EQ(ToHash(0), 1902642120175);
    EXPECT_EQ(ToHash(1), 1902642126300);
    EXPECT_EQ(ToHash(-1), 1902642122238);
    EXPECT_EQ(ToHash(true), ToHash(1));
    EXPECT_EQ(ToHash(1, 2), 3872609604712005);
    EXPECT_EQ(ToHash(1, 2, 3), 7981098701904078244);
    // An empty sequence hashes to the same number as a null text below.
    EXPECT_EQ(ToHash(std::vector<int>{}, std::identity{}), 925549877);
    EXPECT_EQ(ToHash(std::vector{1, 2}, std::identity{}), 5516243532155481981);
}

TEST(Hashing, TextsAreHashedByUtf16UnitsUpToAZero) {
    EXPECT_EQ(ToHash(""), 371857150);
    EXPECT_EQ(ToHash("abc"), 1099313834);
    // Hashing ends at the embedded zero, leaving just abc.
    EXPECT_EQ(ToHash(std::string("abc\0def", 7)), 1099313834);
    EXPECT_EQ(ToHash("é€😀"), 2053399070);
    EXPECT_EQ(ToHash(nullptr), 925549877);
}

}  // namespace
}  // namespace VelmarTools::Utils
