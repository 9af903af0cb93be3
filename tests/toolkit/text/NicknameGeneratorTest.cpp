/*
 * Checks that a nickname depends only on the id, and that an empty list gives no name.
 */
#include "toolkit/text/NicknameGenerator.h"

#include <gtest/gtest.h>

#include "support/SceneDriver.h"

namespace VelmarTools {
namespace {

TEST(NicknameGenerator, AnIdAlwaysGetsTheSameName) {
    Testing::SceneDriver game;
    auto& options = NicknameGenerator::instance().options;
    // The id is cut to 32 bits, so 4294967296 becomes 0, and its magnitude modulo 473 is the
    // index. INT32_MIN has no positive 32-bit counterpart.
    const std::vector<std::pair<std::int64_t, std::size_t>> cases{
        {473, 0}, {-1, 1}, {4294967296, 0}, {INT32_MIN, 2147483648 % 473}};
    for (const auto& [id, index] : cases)
        EXPECT_EQ(NicknameGenerator::GetNickname(id), options[index]);

    options.clear();
    EXPECT_EQ(NicknameGenerator::GetNickname(1), std::nullopt);
    EXPECT_EQ(NicknameGenerator::GetRandomNickname(), std::nullopt);
}

}  // namespace
}  // namespace VelmarTools
