/*
 * Follows a level time from the win to the stored profile and on to the leaderboard table.
 * Leaderboards are off by default, so tests that need them call UseLeaderboards first, and again
 * after a relaunch. Stored times are read back from the profile record, and the table is read from
 * the labels of its rows. For the table itself, a fake service answers in an awkward order with
 * rivals of the player.
 */
#include <gmock/gmock.h>

#include "content/screens/Shortcuts.h"
#include "engine/host/Files.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "platform/desktop/DesktopGameService.h"
#include "services/leaderboards/LeaderBoard.h"
#include "services/leaderboards/LeaderBoardWindow.h"
#include "sewing/hints/BrovaTipsCountController.h"
#include "sewing/level/SewingManager.h"

namespace {

using namespace Brova;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

void UseLeaderboards(GameDriver& game) {
    // The flag must be set before Initialize, which acts on it; the game has already started with
    // leaderboards off.
    game.config().useLeaderboards = true;
    SocialManager::instance->Initialize();
}

std::map<std::string, std::int64_t> KeptTimes() {
    // Reading the record afresh shows what was really stored. The map is sorted by name, which
    // fixes the order that the tests expect.
    Platform::ProfileRecord profile;
    Platform::ReadRecord(profile);
    return profile.bestTimes;
}

/// The rows on show; a star marks the player's colour.
std::vector<std::string> Table() {
    const LeaderBoardWindow& window = *Window::Get<LeaderBoardWindow>();
    std::vector<std::string> lines;
    for (const LeaderBoardRow* row : window.node().FindAllInChildren<LeaderBoardRow>()) {
        // A row reads as place, name and value, so the player's second place with 9 becomes "2 Bo
        // 9*".
        lines.push_back(fmt::format("{} {} {}{}", row->placeLabel->text(), row->nameLabel->text(),
                                    row->valueLabel->text(),
                                    row->nameLabel->color == window.playerColor ? "*" : ""));
    }
    return lines;
}

TEST(Leaderboards, AWinPostsTheTimeSincePlayAlsoAfterAHint) {
    GameDriver game;
    UseLeaderboards(game);
    const std::string level = game.levelName();
    // These 20 seconds in the menu must not count; the clock starts with the tap.
    game.Wait(20);
    game.TapToPlay();
    const float began = GameTime::time();
    game.Wait(5);
    Router().TipsController().UseTip(true);
    Router().OnTipUsed();
    game.SewInHintOrder();
    const float seconds = GameTime::time() - began;
    game.WaitFor<BrovaWinLevelWindow>();

    ASSERT_THAT(KeptTimes(), ElementsAre(Pair(level, testing::_)));
    const std::int64_t posted = KeptTimes()[level];
    // The posted time is in whole seconds, rounded down, so it lies up to one second below the
    // measured one. Half a second less is the middle of that span: 12.8 is posted as 12, which is
    // 0.3 from 12.3. The tolerance of 0.7 leaves 0.2 for frames.
    EXPECT_NEAR(posted, seconds - 0.5f, 0.7f);
    game.Press("Leaderboard");
    EXPECT_TRUE(game.Sees(fmt::format("0:{:02}", posted)));
    game.Press("Close");
    game.Press("No thanks");
}

TEST(Leaderboards, ASkipOrALossPostsNothing) {
    GameDriver game;
    UseLeaderboards(game);
    game.TapToPlay();
    // The first level ends by a skip. The next is declared complete with nothing sewn, which makes
    // it a loss; the state is checked so that an accidental win cannot hide here.
    SewingManager::instance->SkipLevel();
    game.Press("No thanks");
    game.TapToPlay();
    GameManager::instance->LevelCompleted();
    GameManager::instance->DoLoseOrWin();
    EXPECT_EQ(game.levels().state(), Level::State::lose);
    EXPECT_THAT(KeptTimes(), IsEmpty());
}

TEST(Leaderboards, SwitchedOffNothingIsKeptOrOffered) {
    GameDriver game;
    // Both a direct submission and a real win are tried, as either could reach the store on its
    // own.
    LeaderBoard::instance->SubmitLevelTime("bear", 5);
    game.PlayToWin();
    game.Wait(2);
    EXPECT_FALSE(game.Sees("Leaderboard"));
    EXPECT_THAT(KeptTimes(), IsEmpty());
}

TEST(Leaderboards, KeepTheBestTimeInOneFile) {
    GameDriver game;
    // The JSON lacks its closing brace. Such a file is set aside under the name ".bad", and a new
    // one takes its place.
    Files::WriteAtomically(game.dataFolder / "leaderboards.json", "{\"bestTimes\": 3");
    UseLeaderboards(game);
    EXPECT_TRUE(exists(game.dataFolder / "leaderboards.json.bad"));
    // A lower time is better, so of 30, 20 and 25 the 20 stays. "Fox" is stored as "fox", so both
    // spellings share one record.
    for (const int seconds : {30, 20, 25}) LeaderBoard::instance->SubmitLevelTime("Fox", seconds);
    game.KillAndRelaunch();
    UseLeaderboards(game);
    // A name that looks like a path is kept as a plain key and must not lead to a file outside the
    // folder.
    LeaderBoard::instance->SubmitLevelTime("../up", 61);
    {
        // While this object lives, writes fail as on a full disk. The better time of 1 is then
        // reported as failed and the stored 20 remains.
        const Files::WriteInterceptor fullDisk([](auto, auto) { return ENOSPC; });
        LeaderBoard::instance->SubmitLevelTime("fox", 1);
    }
    EXPECT_EQ(game.log.Count("Submit Score into fox Failed"), 1);
    EXPECT_THAT(KeptTimes(), ElementsAre(Pair("../up", 61), Pair("fox", 20)));
}

/// Has rivals, and gives their profiles backwards.
struct CrowdedService : Platform::DesktopGameService {
    void LoadTopScores(const std::string&, int,
                       std::function<void(const Platform::ScorePage&)> onLoaded) override {
        // The answer comes within the call, so the table can be read right after it is asked for.
        onLoaded(page);
    }
    void LoadProfiles(
        const std::vector<std::string>&,
        std::function<void(const std::vector<Platform::UserProfile>&)> onLoaded) override {
        // The order differs from that of the place numbers, so names have to be matched by id and
        // not by position.
        onLoaded({{"b", "Bo"}, {"a", "Al"}});
    }

    Platform::ScorePage page{true, "Success", {{2, "b", "9"}, {1, "a", "7"}}};
};

TEST(Leaderboards, TheTableMarksThePlayerAlone) {
    GameDriver game;
    LeaderBoard& board = *LeaderBoard::instance;
    board.Show();
    game.Press("Test rows");
    EXPECT_THAT(Table(), testing::SizeIs(10));
    EXPECT_THAT(Table(), testing::IsSupersetOf({"8 Test 8 8", "... ... ...", "154 Me 11*"}));

    auto& service = Platform::GameService::Provide<CrowdedService>();
    // The page now runs from place 1 to 2; it is turned round again before the last table, which
    // must come out sorted all the same.
    std::ranges::reverse(service.page.scores);
    board.ShowLeaderboardWindowAuto("");
    // The service is not initialised yet, so the window stays at its loading sign instead of
    // showing rows.
    EXPECT_TRUE(board.leaderboardWindow->loadingContainer->active());
    UseLeaderboards(game);

    const auto tableFor = [&](std::optional<Platform::Score> own) {
        service.page.playerScore = std::move(own);
        board.ShowLeaderboardWindowAuto("");
        return Table();
    };
    EXPECT_THAT(tableFor({{2, "b", "9"}}), ElementsAre("1 Al 7", "2 Bo 9*"));
    // The player's score is not on the page and has no profile, so it is added as a third row
    // under "You". In the case before, it is on the page and only its row is marked.
    EXPECT_THAT(tableFor({{3, "c", "12"}}), ElementsAre("1 Al 7", "2 Bo 9", "3 You 12*"));
    std::ranges::reverse(service.page.scores);
    EXPECT_THAT(tableFor(std::nullopt), ElementsAre("1 Al 7", "2 Bo 9"));
}

}  // namespace
