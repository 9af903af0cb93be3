/*
 * Times saving and loading a well-filled world at 1, 10 and 100 times its basic size. LateGame
 * fills the world and saves it before either loop starts, so one loop rewrites an existing file
 * and the other has a full one to read. Describe runs after the loop, outside the timing, and
 * reports how large world and file were.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/host/App.h"
#include "game/chooser/ChooserComponents.h"
#include "game/saves/SaveDriver.h"
#include "rewards/closet/ClosetComponents.h"
#include "rewards/quests/QuestComponents.h"
#include "rewards/skins/SkinComponents.h"

namespace Brova {
namespace {

// A player who has seen everything, times `scale`. The file lies in memory, where a sync is free.
class LateGame : public SaveDriver {
public:
    explicit LateGame(int64_t scale) {
        App::setDataFolder(folder_);
        // A save of the current version is written and loaded before the world is filled. The code
        // below adds to what then stands in the world, and looks up two entities that it does not
        // create itself.
        Files::WriteAtomically(Serialization::path(), SaveOfVersion(dataVersion));
        Serialization::TryLoadWorld();

        // Ids run from 0 without gaps: scale 10 gives 800 owned skins, 0 to 799.
        for (int id = 0; id < 80 * scale; ++id) {
            const Entity skin = world().Create();
            world().Add(skin, BrovaSkinId{id});
            world().Add<BrovaLineSkin>(skin);
            world().Add<SkinOwned>(skin);
        }
        for (int id = 0; id < 10 * scale; ++id) {
            const Entity quest = world().Create();
            world().Add(quest, QuestData{id, QuestState::Completed});
            world().Add(quest, PassedLevels{id});
        }
        // This sets the length and does not add to it, so the buffer holds 200 entries at scale 1
        // whatever the load left in it.
        world().GetBuffer<Closet::ToyInfo>(TheEntityWith<Closet::ClosetInfo>()).resize(200 * scale);
        world().GetBuffer<LevelInfo>(TheEntityWith<SystemInfo>()).resize(200 * scale);
        Serialization::SaveWorld();
    }
    ~LateGame() override { std::filesystem::remove_all(folder_); }

    void Describe(benchmark::State& state) const {
        state.counters["entities"] = static_cast<double>(world().all().size());
        state.counters["bytes"] = static_cast<double>(file_size(Serialization::path()));
    }

private:
    // The process id keeps two benchmark runs at the same time out of each other's folder.
    std::filesystem::path folder_ = fmt::format("/dev/shm/brova-bench-{}", getpid());
};

void SaveLateGame(benchmark::State& state) {
    LateGame game(state.range(0));
    for (auto _ : state) Serialization::SaveWorld();
    game.Describe(state);
}
BENCHMARK(SaveLateGame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void LoadLateGame(benchmark::State& state) {
    LateGame game(state.range(0));
    for (auto _ : state) {
        if (!Serialization::TryLoadWorld()) state.SkipWithError("The save did not load");
    }
    game.Describe(state);
}
BENCHMARK(LoadLateGame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brova
