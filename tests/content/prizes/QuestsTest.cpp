/*
 * Drives the quests through a whole game and checks how they count, pay, reset and recover from an
 * odd save. Wins come either from a level really played or from events raised by CountWins, and
 * the outcome is read back as progress text, as the lock state of the reward skin or from the
 * stored quest records. Several tests relaunch in the middle, so what they check afterwards has
 * also been through the save.
 */
#include "content/prizes/PrizeDriver.h"
#include "game/levels/GameManager.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/quests/BrovaQuestController.h"
#include "rewards/quests/QuestKinds.h"
#include "rewards/reveal/SkinOwnedWindows.h"

namespace Testing {
namespace {

using namespace std::chrono;

// Raises only the event of a won level. The level index stays where it is, so quests by difficulty
// can be filled without playing.
void CountWins(TypeLevels difficulty, int wins) {
    while (wins-- > 0) QuestEventsManager::instance->LevelComplite(difficulty)->Raise();
}

TEST(Quests, TheDailyCountComparesLocalDates) {
    const struct {
        const char* what;
        year_month_day counted, next;
        int days;
    } cases[] = {
        {"the same day", 2025y / May / 5, 2025y / May / 5, 1},
        {"the next day", 2025y / May / 5, 2025y / May / 6, 2},
        {"a new year", 2025y / December / 31, 2026y / January / 1, 2},
        {"a day missed", 2025y / May / 5, 2025y / May / 7, 0},
        {"the 31st missed", 2025y / May / 30, 2025y / June / 2, 0},
        {"a leap day missed", 2028y / February / 28, 2028y / March / 1, 0},
        {"a month and a day", 2025y / May / 5, 2025y / June / 6, 0},
        {"a clock set back", 2025y / May / 5, 2025y / April / 6, 1},
    };
    PrizeDriver game;
    BaseQuestConfig& quest = game.quest("DaysPlayed");
    BrovaQuestController& saved = quest.QuestController();
    // Late in the evening here, when it is the next day in UTC; then early in the morning.
    constexpr hours zone = -5h;
    // With a zone of -5h, 23:00 on May 5 is 04:00 UTC on May 6, and 01:00 on May 6 is 06:00 UTC on
    // that same day. A count by UTC dates would see one day where the table expects two. The
    // source reads game.now at each call, so the later changes of the clock take effect.
    Calendar::SetSource([&] { return game.now; }, zone);
    for (const auto& [what, counted, next, days] : cases) {
        game.now = sys_days(counted) + 23h - zone;
        saved.SetStartTime(quest.id, Calendar::localTicks());
        saved.SetDays(quest.id, 1);
        quest.Init();

        game.now = sys_days(next) + 1h - zone;
        // The second showing on the same date must not count the day again.
        BrovaWindows::instance->ShowMainMenuWindow();
        BrovaWindows::instance->ShowMainMenuWindow();
        EXPECT_EQ(saved.GetDays(quest.id), days) << what;
    }
}

TEST(Quests, TwoRewardsAreShownInTurnAndStayUnlocked) {
    PrizeDriver game(R"({"GiftProgressConfig": {"IsEnabled": false}})");
    game.JumpToLevel(9);
    EXPECT_TRUE(IsLocked(game.quest("LevelsPassed").skin));
    game.JumpToLevel(10);
    // Makes the level played below count as easy: four raised wins and this one give 5/5, while
    // the medium quest stays at 0/8.
    GameManager::instance->difficulity = int(TypeLevels::Easy);
    CountWins(TypeLevels::Easy, 4);
    game.PlayToWin();
    game.Press("No thanks");

    // Both quests are complete after the same win. Each reward has to be dismissed before the next
    // one comes up.
    for (const char* text : {"Complete levels: 10/10", "Pass easy levels: 5/5"}) {
        game.Await(text, [&] { return game.Sees(text); });
        game.Press("No thanks");
    }
    game.WaitForMenu();
    EXPECT_EQ(game.levelIndex(), 11);
    EXPECT_EQ(game.progressOf("MediumLevels"), "0/8");

    game.Relaunch();
    // The reward only unlocks the skin, it does not hand it over, hence neither locked nor owned.
    for (const char* name : {"LevelsPassed", "EasyLevels"}) {
        EXPECT_FALSE(IsLocked(game.quest(name).skin)) << name;
        EXPECT_FALSE(IsOwned(game.quest(name).skin)) << name;
    }
    CountWins(TypeLevels::Easy, 1);
    EXPECT_FALSE(BrovaQuestsManager::instance->ReadySkin()) << "a quest pays once";
}

TEST(Quests, TheShopFollowsTheirProgress) {
    PrizeDriver game;
    game.JumpToLevel(3);
    game.Press("Skins");
    game.Step();
    EXPECT_TRUE(game.Sees("Complete levels"));
    EXPECT_TRUE(game.Sees("3/10"));
    // The shop is still open here, so the new count must reach it without reopening.
    CountWins(TypeLevels::Medium, 2);
    EXPECT_TRUE(game.Sees("2/8"));
}

TEST(Quests, AResetStartsOverAndCountsEachWinOnce) {
    PrizeDriver game;
    // One more than the three wins that the expert quest asks for.
    CountWins(TypeLevels::Expert, 4);
    ASSERT_TRUE(BrovaQuestsManager::instance->ReadySkin());

    BrovaRoot::instance->ResetWorld();
    EXPECT_FALSE(BrovaQuestsManager::instance->ReadySkin());
    EXPECT_TRUE(IsLocked(game.quest("ExpertLevels").skin));
    EXPECT_EQ(BrovaQuestController::GetEntities().size(), 6);
    // A listener left over from before the reset would count this win twice and give 2/3.
    CountWins(TypeLevels::Expert, 1);
    game.Relaunch();
    EXPECT_EQ(game.progressOf("ExpertLevels"), "1/3");
}

TEST(Quests, ASaveIsBroughtInLineWithTheList) {
    PrizeDriver game;
    CountWins(TypeLevels::Hard, 2);
    // Bends the save in four ways: a record for an unlisted quest, a missing record, a record
    // without its daily part, and a quest closed before its goal. The two hard wins are left alone
    // and must survive the repair.
    ECSUtils::CreateEntity(QuestData{.id = 12345});
    ECSUtils::RemoveEntity(game.quest("EasyLevels").Info().entity);
    ECSUtils::RemoveComponent<DailyActivity>(game.quest("DaysPlayed").Info().entity);
    BrovaQuestController::SetState(game.quest("MediumLevels").Info().entity, QuestState::Closed);

    game.Relaunch();
    // One record was added and one removed, so the total is six either way, and the texts below
    // show that the right ones are there.
    EXPECT_EQ(BrovaQuestController::GetEntities().size(), 6);
    EXPECT_EQ(game.progressOf("HardLevels"), "2/5");
    EXPECT_EQ(game.progressOf("EasyLevels"), "0/5");
    EXPECT_EQ(game.progressOf("DaysPlayed"), "1/4");
    EXPECT_FALSE(game.quest("MediumLevels").node().active());
}

}  // namespace
}  // namespace Testing
