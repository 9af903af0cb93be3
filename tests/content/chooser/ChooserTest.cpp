/*
 * Plays the game through its driver with the level chooser switched on, and checks which levels it
 * offers. An offer is three levels, normally two regular ones and a bonus. Tests reach a state
 * either by playing levels or by writing completions into the record and relaunching, then compare
 * the offer, the picture shown and the pool of levels left. Names come from the running game's own
 * sequences, so the expectations follow the catalogue.
 */
#include <gmock/gmock.h>

#include "engine/host/Files.h"
#include "engine/render/Sprite.h"
#include "game/BrovaRoot.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/chooser/ClientLevelSystemController.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"
#include "game/windows/BrovaClientLevelSystemWindow.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "game/windows/BrovaWindows.h"
#include "support/Fixtures.h"
#include "support/game/GameDriver.h"
#include "toolkit/numbers/Hashing.h"

namespace Brova {
namespace {

using testing::ElementsAre;

class Chooser : public testing::Test {
protected:
    // This and the helpers below look their object up at each call, so a test keeps no reference
    // across a relaunch.
    static ClientLevelSystem& chooser() { return *ClientLevelSystem::instance; }
    static ClientLevelSystemController& record() {
        return *BrovaRoot::instance->clientLevelSystemController;
    }
    static std::vector<std::string> Regular() {
        return BrovaLevelsView::instance->GetRegularLevelNames();
    }
    static std::vector<std::string> Bonus() {
        return BrovaLevelsView::instance->GetSpecialLevelNames();
    }
    // Keeps the order of the offer, which the tests compare as well.
    static std::vector<std::string> Offer() {
        std::vector<std::string> names;
        for (const DraftLevel& level : chooser().activeLevels) names.push_back(level.name);
        return names;
    }
    static std::string Pictured() { return chooser().gamePreviews[1]->preview->sprite->name; }

    // Writes the wins straight into the record, which is keyed by the hash of the name, instead of
    // playing the levels. The record outlasts the relaunch, so repeated calls in one test add up.
    void RelaunchHavingCompleted(const std::vector<std::string>& names) {
        for (const std::string& name : names) record().LevelCompleted(Utils::TextHash(name));
        game.Relaunch();
        game.WaitFor<BrovaClientLevelSystemWindow>();
    }

    // The wait lets the frames come to rest; a press during their move does not page.
    void Page() {
        game.Press("Next toy");
        game.Wait(0.6f);
    }

    // Built anew for each test, with the chooser enabled by this config.
    Testing::GameDriver game{R"({"ClientLevelSystem": {"IsEnabled": true}})"};
};

TEST_F(Chooser, IsAWholeWayToPlay) {
    const auto regular = Regular();
    const auto bonus = Bonus();
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), regular[0]);
    game.FinishLevel();
    // The level just won is gone, and the next two regular levels and the first bonus are offered.
    EXPECT_THAT(Offer(), ElementsAre(regular[1], regular[2], bonus[0]));
    EXPECT_EQ(Pictured(), regular[1]);
    EXPECT_TRUE(game.Sees("+200"));

    game.Press("Next toy");
    Page();  // Comes while the frames still move.
    EXPECT_EQ(Pictured(), regular[2]);
    game.Press("Play toy");
    game.TapToPlay();
    EXPECT_EQ(game.levelName(), regular[2]);
    game.Press("Home");
    // Leaving a level unfinished leads back to the chooser, still at the toy that was picked.
    game.WaitFor<BrovaClientLevelSystemWindow>();
    EXPECT_EQ(game.levelName(), "");
    EXPECT_EQ(Pictured(), regular[2]);

    Page();
    EXPECT_TRUE(game.Sees("+1000"));
    EXPECT_TRUE(chooser().adIcon->node().activeInScene());
    game.Press("Play toy");
    // An ad closed early does not start the level, but the same button can be pressed again.
    game.CloseAd();
    game.Wait(0.5f);
    EXPECT_EQ(game.levelName(), "");
    game.Press("Play toy");
    game.WatchVideo();
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), bonus[0]);
    game.FinishLevel();
    // Within the run the offer lists regular[2] first; the relaunch below puts the two back in the
    // order of the sequence.
    EXPECT_THAT(Offer(), ElementsAre(regular[2], regular[1], bonus[1]));

    game.Relaunch();
    game.Wait(1);
    EXPECT_EQ(game.levelName(), "");
    EXPECT_THAT(Offer(), ElementsAre(regular[1], regular[2], bonus[1]));
    // Three pages through an offer of three come round to the first level, which needs no ad.
    for (int i = 0; i < 3; ++i) Page();
    EXPECT_EQ(Pictured(), regular[1]);
    EXPECT_FALSE(chooser().adIcon->node().activeInScene());

    game.Press("Skins");
    game.Press("Close");
    game.Press("Play toy");
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), regular[1]);
}

TEST_F(Chooser, DryPoolsAreMadeUpForAndPlayGoesOnBeyondTheLastLevel) {
    const auto regular = Regular();
    const auto bonus = Bonus();
    // One regular level is left for two places, so a second bonus fills the gap.
    RelaunchHavingCompleted({regular.begin(), regular.end() - 1});
    EXPECT_THAT(Offer(), ElementsAre(regular.back(), bonus[0], bonus[1]));

    // The bonus levels are now used up as well, so finished levels return from the start of their
    // sequences.
    RelaunchHavingCompleted(bonus);
    EXPECT_THAT(Offer(), ElementsAre(regular.back(), regular[0], bonus[0]));

    RelaunchHavingCompleted(regular);
    EXPECT_THAT(Offer(), ElementsAre(regular[0], regular[1], bonus[0]));
    game.Press("Play toy");
    game.FinishLevel();
    EXPECT_THAT(Offer(), ElementsAre(regular[1], regular[2], bonus[0]));
    // Winning regular[0] again adds no second entry to the record.
    EXPECT_EQ(record().GetLevels().size(), regular.size() + bonus.size());
}

// Wins the first level, restarts it instead of moving on, and wins it once more.
TEST_F(Chooser, ALevelWonAgainAfterARestartCountsOnce) {
    game.PlayToWin();
    BrovaWindows::instance->OnRestartPressed();
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), Regular()[0]);
    game.FinishLevel();

    EXPECT_EQ(record().GetLevels().size(), 1u);
    EXPECT_THAT(Offer(), ElementsAre(Regular()[1], Regular()[2], Bonus()[0]));
    // The two offered levels are out of the pool and the finished one has gone to its back. With
    // 10 regular levels, 8 would be left.
    EXPECT_EQ(chooser().levels.size(), Regular().size() - 2);
    EXPECT_EQ(chooser().levels.back().name, Regular()[0]);
}

TEST_F(Chooser, SkippingALostLevelLeadsBackToTheOffer) {
    game.TapToPlay();
    GameManager::instance->DoLoseOrWin(/*forceWin=*/false, /*forceLose=*/true);
    game.Press("Skip level");
    game.WatchVideo();
    game.WaitFor<BrovaClientLevelSystemWindow>();
    EXPECT_EQ(game.levelName(), "");
    // A skipped level is not recorded as completed, so it can be offered again.
    EXPECT_TRUE(record().GetLevels().empty());
}

TEST_F(Chooser, ASecondStartBindsAndFillsNothingTwice) {
    RelaunchHavingCompleted({Regular()[0]});
    chooser().UpdateState();
    EXPECT_THAT(Offer(), ElementsAre(Regular()[1], Regular()[2], Bonus()[0]));
    // Here the pool lacks the two offered levels and the one that was completed before the launch.
    // A second filling would make it larger.
    EXPECT_EQ(chooser().levels.size(), Regular().size() - 3);
    Page();
    EXPECT_EQ(Pictured(), Regular()[2]);
}

TEST_F(Chooser, StartsFromASaveThatIsOlderThanIt) {
    Files::WriteAtomically(game.dataFolder.path() / "SaveWorld.dat",
                           Testing::ReadFixture("saves/v09.dat"));
    game.KillAndRelaunch();
    game.WaitForMenu();
    // An index above 0 shows that the old save was read, while the chooser, which has no record in
    // it, begins at the first regular level.
    EXPECT_GT(game.levelIndex(), 0);
    EXPECT_EQ(game.levelName(), Regular()[0]);
    EXPECT_TRUE(record().GetLevels().empty());
}

}  // namespace
}  // namespace Brova
