#include <gmock/gmock.h>
#include <set>

#include "content/levels/LevelCatalog.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/windows/BrovaClientLevelSystemWindow.h"
#include "soak/CasualPlayer.h"
#include "soak/Monkey.h"
#include "support/game/GameDriver.h"

namespace Testing {
namespace {

using namespace Brova;
using namespace std::chrono_literals;

TEST(Campaign, ANewGameIsPlayedToTenLevelsBeyondTheList) {
    GameDriver game(Prizes::AsShipped);
    CasualPlayer player(game);
    const std::vector<std::string> regular = Content::LevelNames(LevelType::Regular);
    std::set<std::string> bonusLevelsWon;

    for (int wins = 1; game.levelIndex() < std::ssize(regular) + 10; ++wins) {
        const int index = game.levelIndex();
        const int coins = game.coins();
        player.WinALevel();
        SCOPED_TRACE(fmt::format("{} at index {}", game.levelName(), index));
        EXPECT_EQ(game.levels().winStarsCount(), 3);
        const bool bonus = game.levels().isBonusLevel;
        if (bonus) {
            bonusLevelsWon.insert(game.levelName());
        } else if (index < std::ssize(regular)) {
            EXPECT_EQ(game.levelName(), regular[index]);
        }
        const int reward = game.levels().levelWinMoney();

        player.LeaveWinWindow();
        // A launch forgets a bonus level that was accepted and not played.
        if (wins % 7 == 0 && !game.levels().isBonusLevel) game.Relaunch(20h);
        ASSERT_EQ(game.levelIndex(), bonus ? index : index + 1);
        ASSERT_TRUE(game.WaitUntil([&] { return game.coins() == coins + reward; }, 5));
    }

    EXPECT_THAT(player.tangles, testing::IsEmpty());
    using enum LevelType;
    std::set<std::string> offered;
    for (const LevelType type : {Bonus_Harder, Bonus_StarChain, Bonus_FakeHoles, Bonus_SewChain}) {
        for (const std::string& name : Content::LevelNames(type)) offered.insert(name);
    }
    EXPECT_EQ(bonusLevelsWon, offered);
}

// Each time that it closes the idle ad, the chooser is still to be got through.
TEST(CasualPlayer, GetsThroughTheChooserUnderAQuickIdleAd) {
    GameDriver game(R"({"ClientLevelSystem": {"IsEnabled": true},
                        "MRECInactivityAdsConfig": {"IsEnabled": true,
                                                    "InactityScreenMrecDuration": 2}})");
    CasualPlayer player(game);
    player.WinALevel();
    player.LeaveWinWindow();
    ASSERT_TRUE(game.Shows<BrovaClientLevelSystemWindow>());
    player.WinALevel();
    EXPECT_EQ(game.levelIndex(), 1);
}

class MonkeySeed : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeySeed, TheGameHolds) {
    const MonkeyRun run = RunMonkey(GetParam(), 240s);
    EXPECT_TRUE(run.fault.empty()) << run.fault;
}

INSTANTIATE_TEST_SUITE_P(Any, MonkeySeed, testing::Values(1, 7, 10),
                         testing::PrintToStringParamName());

// 2 and 9: a smoothly rotating needle could not be pulled back out of a hole.
// 4 and 11: a rightly sewn toy whose parts had wedged could not end its level.
// 107, like 1: the casual player never tried the chooser's controls under a quick idle ad.
INSTANTIATE_TEST_SUITE_P(FoundAFault, MonkeySeed, testing::Values(2, 4, 9, 11, 107),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
