/*
 * Checks how time away from the game is told apart from slow frames, and how processes with a
 * duration advance, finish and are divided. The first tests move a simulated clock through a
 * StateDriver, by waiting, visiting the background or relaunching. The last two need no game: one
 * updates its own system by hand, the other does arithmetic on process values.
 */
#include "StateDriver.h"

namespace VelmarTools::ECSGame {
namespace {

using namespace std::chrono_literals;
using namespace DurableProcessUtils;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

// Matches a recorded absence with a tolerance of 0.05 seconds, as a frame's time may be mixed in.
auto Absence(float seconds, OfflineType type) {
    return Pair(FloatNear(seconds, 0.05f), type);
}

DurableProcess ProcessOf(Entity entity) {
    return ECSUtils::GetComponentData<DurableProcess>(entity);
}

TEST(OfflineTime, TellsAbsencesFromSlowFrames) {
    StateDriver game;
    game.Wait(2);
    // A jump of 0.9 seconds without leaving the game is no absence, and the totals below leave it
    // out too: online time stays at 2, not 2.9.
    game.now += 900ms;
    game.Step();
    game.VisitBackground(10s);
    game.Step();
    EXPECT_THAT(game.root().clock->absences, ElementsAre(Absence(0, OfflineType::FirstLaunch),
                                                         Absence(10, OfflineType::AppOutOfFocus)));

    game.Relaunch(1h);
    EXPECT_THAT(game.root().clock->absences, ElementsAre(Absence(3600, OfflineType::AppClosed)));
    EXPECT_NEAR(game.root().clock->totalOfflineTime(), 3610, 0.1);
    EXPECT_NEAR(game.root().clock->totalOnlineTime(), 2, 0.1);

    // A clock set back by an hour is taken off the total: 3610 - 3600 = 10.
    game.Relaunch(-1h);
    EXPECT_NEAR(game.root().clock->totalOfflineTime(), 10, 0.1);
}

TEST(DurableProcess, AdvancesByItsSpeedAndFlags) {
    StateDriver game;
    auto halted = DurableProcess::Create(500, 0, true);
    halted.paused = true;
    const Entity paused = ECSUtils::CreateEntity(halted);
    const Entity online = ECSUtils::CreateEntity(SpeedUp(DurableProcess::Create(500), 2));
    const Entity offline = ECSUtils::CreateEntity(DurableProcess::Create(500, 0, true));

    game.Wait(1);
    game.VisitBackground(100s);
    game.Step();
    // The paused process stands still although it may run offline. The second gains 1 × 2 seconds
    // and ignores the absence; the third gains 1 + 100.
    EXPECT_EQ(ProcessOf(paused).elapsed, 0);
    EXPECT_NEAR(ProcessOf(online).elapsed, 2, 0.1);
    EXPECT_NEAR(ProcessOf(offline).elapsed, 101, 0.1);
}

TEST(DurableProcess, FinishesOnceAndMayRemoveOthers) {
    struct Race : DurableProcess {};
    struct Races : AbstractDurableProcessSystem<Race> {
        int finishes = 0;
        void OnFinished(Entity winner, Race) override {
            ++finishes;
            ECSUtils::ForEachEntityWith<Race>([&](Entity entity) {
                if (entity != winner) ECSUtils::RemoveEntity(entity);
            });
        }
    };
    Testing::SceneDriver scene;
    Races races;
    const Entity first = ECSUtils::CreateEntity(Race{DurableProcess::Create(2)});
    ECSUtils::CreateEntity(Race{DurableProcess::Create(2)});
    // Both processes reach 2 seconds in the second update, but the first to finish removes the
    // other, which must then not finish in the same pass. Later updates neither finish the winner
    // again nor push it past its duration.
    for (int i = 0; i < 4; ++i) races.Update(1, false);
    EXPECT_EQ(races.finishes, 1);
    EXPECT_EQ(ECSUtils::GetComponentData<Race>(first).elapsed, 2);
}

TEST(DurableProcess, SplitsIntoSequencesAndLoops) {
    const std::vector counts{10, 20, 0, 10};
    // The counts add up to 40 and last 4/3 seconds, so half progress stands at count 20: part 0 is
    // complete, part 1 is at 10 of 20, and part 3 has not begun. Empty parts and an index past the
    // end count as complete.
    const DurableProcess whole = WithProgress(Join(counts), 0.5f);
    const struct {
        DurableProcess part;
        float duration, progress;
    } cases[] = {
        {Split(whole, 0, counts), 1 / 3.f, 1},
        {Split(whole, 1, counts), 2 / 3.f, 0.5f},
        {Split(whole, 2, counts), 0, 1},
        {Split(whole, 3, counts), 1 / 3.f, 0},
        {Split(whole, 4, counts), 0, 1},
        {Split(whole, 0, std::vector{0}), 0, 1},
        {SplitLoops(DurableProcess::Create(12, 7), 3), 4, 0.75f},
        {SplitLoops(DurableProcess::Create(12, 6), 0), 12, 0.5f},
        {SplitLoops({}, 3), 0, 1},
        {Add(whole, whole), 8 / 3.f, 0},
    };
    for (const auto& [part, duration, progress] : cases) {
        EXPECT_NEAR(part.duration, duration, 1e-5);
        EXPECT_NEAR(part.progress(), progress, 1e-5) << duration;
        // Parts of zero duration could otherwise turn elapsed into NaN through a division by zero.
        EXPECT_TRUE(std::isfinite(part.elapsed));
    }
}

}  // namespace
}  // namespace VelmarTools::ECSGame
