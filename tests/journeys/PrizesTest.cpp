/*
 * Plays the prize features from start to finish through a PrizeDriver: the wheel, the gift that
 * fills level by level, the quests, the recolouring of a toy and the switches that turn some of
 * these off. A test presses buttons by their labels, moves the driver's clock by hand and reads
 * back labels, skins, coins and reported events. Where a result has to outlast the running game,
 * the test relaunches before checking it, so the save is tested along with the feature.
 */
#include <set>

#include "content/prizes/PrizeDriver.h"
#include "engine/core/Time.h"
#include "engine/host/Files.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "rewards/reveal/SkinOwnedWindows.h"
#include "support/game/SewingPlayer.h"

namespace Testing {
namespace {

using namespace std::chrono;
using testing::AnyOf;
using testing::Contains;

// Level indices count from zero here, so the wheel is missing at index 3 and there from index 4.
TEST(PrizeJourney, AFreeSpinPaysAndComesBackAfterADay) {
    PrizeDriver game;
    game.JumpToLevel(3);
    EXPECT_FALSE(game.Sees("Wheel"));
    game.JumpToLevel(4);
    EXPECT_TRUE(game.Sees("FREE!"));

    game.OpenWheel();
    game.Press("Free spin");
    // Taken right at the press, because the day's wait is counted from the spin and not from the
    // moment the prize arrives.
    const auto spunAt = game.now;
    // While the wheel turns, the player can neither start a second spin nor leave before the prize
    // is given.
    EXPECT_FALSE(game.CanPress("Spin"));
    EXPECT_FALSE(game.CanPress("No thanks"));
    game.WaitForPrize();
    game.Press("No thanks");
    game.WaitForMenu();
    EXPECT_THAT(game.TakeEvents(), Contains("CUSTOM:ROULETTE:FreeSpinUsed"));

    game.Relaunch();
    // The prize is drawn by chance, so any of the wheel's sums will do. It is the whole balance,
    // as nothing else has paid this player.
    EXPECT_THAT(game.coins(), AnyOf(50, 100, 150, 250));
    EXPECT_FALSE(game.Sees("FREE!"));
    // Leaves 3:07:09.7 to wait. The label cuts the fraction off and shows 09, and the 700 ms let a
    // little time pass while the wheel opens before it would fall to 08.
    game.now = spunAt + 24h - (3h + 7min + 9s + 700ms);
    game.OpenWheel();
    EXPECT_TRUE(game.Sees("Free spin in 03:07:09"));

    // The wheel stays open from here on, so the button has to come alive by itself: after 2 s one
    // second is still missing, and after 4.1 s the day is over.
    game.now = spunAt + 24h - 3s;
    game.Wait(2);
    EXPECT_FALSE(game.CanPress("Free spin"));
    game.Wait(2.1f);
    EXPECT_TRUE(game.CanPress("Free spin"));
}

TEST(PrizeJourney, TheJackpotHandIsWonForVideosAndKept) {
    PrizeDriver game;
    game.JumpToLevel(4);
    game.OpenWheel();
    game.Press("Free spin");
    game.WaitForPrize();
    // Each paid spin may or may not hit the jackpot. Winning it replaces the roulette window,
    // which ends the loop, and the cap of 60 keeps a wheel that never pays it from spinning for
    // ever.
    for (int spin = 0; spin < 60 && game.Shows<BrovaRouletteWindow>(); ++spin) {
        game.Press("Spin");
        game.WatchVideo();
        game.WaitForPrize();
    }
    game.Press(game.WaitFor<NewSkinOwnedWindow>()._wowButton->node().name);
    game.WaitForMenu();
    EXPECT_THAT(game.TakeEvents(),
                testing::IsSupersetOf({"SKINS:HAND:Jackpot", "CUSTOM:ROULETTE:JackpotWon"}));

    game.Relaunch();
    const SkinConfig hand = Content::SkinsLockedBy(SkinLockType::Roulette).front();
    EXPECT_TRUE(IsOwned(hand));
    EXPECT_TRUE(IsActive(hand));
}

TEST(PrizeJourney, AGiftFillsOverRelaunchesAndIsClaimed) {
    // Without quests, and with a bonus level only every 100 levels, nothing comes between the
    // plain levels that fill the gift.
    PrizeDriver game(R"({"QuestMissionsConfig": {"IsEnabled": false},
                         "BonusLevelConfig": {"Period": 100}})");
    game.JumpToLevel(2);
    // Keeps its own sum beside the game's. If a level gave 25 of 100, the loop would relaunch at
    // 25, 50 and 75 and leave on the fourth win, before adding to the sum. Both sides add the same
    // step, so the floats can be compared exactly.
    for (float filled = 0;;) {
        ASSERT_EQ(game.gifts().Data().progress, filled);
        game.PlayToGift();
        if (game.giftPanel().TargetReached) break;
        filled += game.gifts().progressionPerLevel;
        EXPECT_TRUE(game.Sees(fmt::format("{}%", filled)));
        EXPECT_TRUE(game.Sees(fmt::format("Boost +{}%", game.gifts().progressionPerLevel)));
        game.Press("Next");
        game.WaitForMenu();
        game.Relaunch();
    }
    // Read while the gift is still on the screen. The won level is counted only after this, hence
    // the level + 1 further down.
    const int level = game.levelIndex();
    EXPECT_TRUE(game.Sees("Unlocked"));
    game.Press("Get it");
    game.WatchVideo();
    EXPECT_TRUE(game.Sees("Owned"));
    game.WaitForMenu();

    game.Relaunch();
    const std::vector<SkinConfig> gifts = game.gifts().viewConfigs();
    EXPECT_EQ(game.levelIndex(), level + 1);
    EXPECT_TRUE(IsOwned(gifts[0]));
    EXPECT_TRUE(IsActive(gifts[0]));
    // A claimed gift makes the next one the target, and that one starts from nothing.
    EXPECT_EQ(game.gifts().GetTargetConfig(), gifts[1]);
    EXPECT_EQ(game.gifts().Data().progress, 0);
}

// The quest counts calendar dates, not spans of 24 hours. From 23:00 on the 30th to 1:00 on the
// 31st is two hours and still a new day, while the 46 hours up to 23:00 on April 1 add just one.
TEST(PrizeJourney, TheDailyQuestRunsOverAMonthsEnd) {
    PrizeDriver game;
    game.RelaunchOn(2025y / March / 30, 23h);
    EXPECT_EQ(game.progressOf("DaysPlayed"), "1/4");
    game.RelaunchOn(2025y / March / 31, 1h);
    EXPECT_EQ(game.progressOf("DaysPlayed"), "2/4");
    game.RelaunchOn(2025y / April / 1, 23h);
    EXPECT_EQ(game.progressOf("DaysPlayed"), "3/4");
    EXPECT_TRUE(IsLocked(game.quest("DaysPlayed").skin));
    game.RelaunchOn(2025y / April / 2, 12h);
    EXPECT_THAT(game.TakeEvents(), Contains("CUSTOM:QUESTS:COMPLETED:DaysPlayed"));

    // The quest is already complete at launch, but its reward window is met after a level has been
    // won.
    game.FinishLevel();
    const auto& reward = game.WaitFor<NewQuestSkinOwnedWindow>();
    EXPECT_TRUE(game.Sees("Days played: 4/4"));
    game.Press(reward._getButton->node().name);
    game.WatchVideo();
    game.WaitForMenu();

    game.Relaunch();
    EXPECT_EQ(game.levelIndex(), 1);
    EXPECT_TRUE(IsActive(game.quest("DaysPlayed").skin));
}

TEST(PrizeJourney, AToyKeepsItsNewColourUntilTheGameIsLeft) {
    PrizeDriver game;
    game.JumpToLevel(4);
    game.TapToPlay();
    game.Press("Recolour");
    game.SlideHueTo(0.9f);
    const float dyed = game.toyHue();
    EXPECT_GT(dyed, 0);
    // The game stands still while a colour is being chosen, and runs again once the video has paid
    // for it.
    EXPECT_EQ(Time::timeScale(), 0);
    game.Press("Dye it");
    game.WatchVideo();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_THAT(game.TakeEvents(), Contains("CUSTOM:HUE:Level_5"));

    // A second colour that is tried but not paid for is dropped on closing, and the toy goes back
    // to the paid one, not to its first hue.
    game.Press("Recolour");
    game.SlideHueTo(0.6f);
    EXPECT_NE(game.toyHue(), dyed);
    game.Press("Close");
    EXPECT_EQ(game.toyHue(), dyed);

    // One step is sewn first, so that the restart comes from a level in progress. An advert may or
    // may not follow it.
    ASSERT_TRUE(SewingPlayer(game).SewInOrder(1));
    game.Release();
    game.Press("Restart");
    if (game.showsAd()) game.CloseAd();
    game.TapToPlay();
    game.Wait(1);
    EXPECT_EQ(game.toyHue(), dyed);
    EXPECT_FALSE(game.Sees("Recolour"));

    // The dye lives only as long as the running game: a relaunch brings back hue 0, and the last
    // press needs the button to be on offer again.
    game.Relaunch();
    EXPECT_EQ(game.toyHue(), 0);
    game.TapToPlay();
    game.Press("Recolour");
}

TEST(PrizeJourney, ANewPlayerMeetsEveryPrizeWithinADozenLevels) {
    PrizeDriver game;
    std::set<std::string> met;
    const auto note = [&](const char* name) {
        if (game.Sees(name)) met.insert(name);
    };
    // A new player starts at index 0, so this plays twelve levels.
    while (game.levelIndex() < 12) {
        game.WaitForMenu();
        note("Wheel");
        game.TapToPlay();
        game.Step();
        note("Recolour");
        game.SewInHintOrder();
        // This player turns down whatever is offered.
        const auto backAtMenu = [&] {
            // Await calls this again and again, so it both looks and acts: each call notes what is
            // on the screen, then presses any refusal that can be pressed. A label can be seen
            // before its button works, hence both checks.
            note("Gift");
            if (game.Shows<NewQuestSkinOwnedWindow>()) met.insert("Quest");
            if (game.showsAd()) game.CloseAd();
            for (const char* way : {"No thanks", "Just take", "Next"}) {
                if (game.Sees(way) && game.CanPress(way)) game.Press(way);
            }
            return game.Shows<BrovaMainMenuWindow>();
        };
        game.Await("the next level", backAtMenu, 60);
    }
    EXPECT_THAT(met, testing::UnorderedElementsAre("Gift", "Quest", "Wheel", "Recolour"));
}

TEST(PrizeJourney, TheGameRunsWithEverySwitchOffAndOnAgain) {
    PrizeDriver game;
    // Some progress from before the switch-off, to show at the end that it does not come back.
    game.gifts().AddProgress(40);
    const auto settings = game.dataFolder.path() / "remote.json";
    Files::WriteAtomically(settings, R"({"GiftProgressConfig": {"IsEnabled": false},
        "QuestMissionsConfig": {"IsEnabled": false}, "HueConfig": {"IsEnabled": false}})");
    // The settings file takes effect at launch. The 24 hours also make this the player's second
    // day, which the count of 2/4 at the end relies on.
    game.Relaunch(24h);
    EXPECT_FALSE(game.gifts().ProgressionExists());
    // With no way left to earn them, the skins of gifts and quests must not stay locked.
    EXPECT_FALSE(IsLocked(game.gifts().viewConfigs().front()));
    for (const Ref<BaseQuestConfig>& quest : BrovaQuestsManager::instance->quests) {
        EXPECT_FALSE(quest->node().active());
        EXPECT_FALSE(IsLocked(quest->skin));
    }

    game.JumpToLevel(10);
    game.TapToPlay();
    game.Wait(1);
    EXPECT_FALSE(game.Sees("Recolour"));
    game.JumpToLevel(10);
    game.PlayToWin();
    game.Press("No thanks");
    game.WaitForMenu();
    game.Relaunch();
    EXPECT_EQ(game.levelIndex(), 11);
    EXPECT_THAT(game.TakeEvents(), testing::Not(Contains(testing::HasSubstr("QUESTS"))));

    // Without the file the features are on again. The day and the levels played meanwhile count
    // for the quests, though no quest event was sent while they were off.
    std::filesystem::remove(settings);
    game.Relaunch();
    EXPECT_EQ(game.gifts().Data().progress, 0);
    EXPECT_EQ(game.progressOf("DaysPlayed"), "2/4");
    EXPECT_EQ(game.quest("LevelsPassed").state(), QuestState::Completed);
}

}  // namespace
}  // namespace Testing
