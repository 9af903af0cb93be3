#include <benchmark/benchmark.h>

#include "content/levels/LevelCatalog.h"
#include "content/levels/LevelDescription.h"
#include "engine/host/Screen.h"
#include "engine/input/InputFeed.h"
#include "game/levels/BrovaLevelsView.h"
#include "sewing/level/SewingManager.h"
#include "support/game/LevelDriver.h"

namespace Brova {
namespace {

/// Of the levels whose parts are pulled while they are sewn, the one with the most holes.
std::string FullestLevel() {
    std::pair<size_t, std::string> fullest;
    for (const LevelType type : {LevelType::Regular, LevelType::Bonus_Harder}) {
        for (const std::string& name : Content::LevelNames(type)) {
            fullest = std::max(fullest, {Content::LoadLevelDescription(name).holes.size(), name});
        }
    }
    return fullest.second;
}

// The whole game without drawing: every stitch made, and a finger that moves and pulls on them.
void FrameOfFullestLevel(benchmark::State& state) {
    Testing::LevelDriver game;
    const std::string level = FullestLevel();
    game.Play(level);
    game.manager().checkHoleProperlyDelay = std::numeric_limits<float>::infinity();
    if (!game.player.SewInOrder()) return state.SkipWithError(game.player.problem().c_str());
    game.player.DragTo({0, -40});

    float angle = 0;
    for (auto _ : state) {
        InputFeed::Move(InputFeed::mouse,
                        Screen::size() * Vec2(0.5f, 0.15f) + Rotated({150, 0}, angle += 3));
        game.runtime().Step(1.f / 60);
    }
    state.SetLabel(level);
}
BENCHMARK(FrameOfFullestLevel)->Unit(benchmark::kMicrosecond);

void ShowFullestLevel(benchmark::State& state) {
    Testing::LevelDriver game;
    const Ref<Node> level = Templates::Load(Content::LevelReference(FullestLevel()).id);
    for (auto _ : state) {
        BrovaLevelsView::instance->ShowLocation(level->Get<BrovaLevelView>());
        game.runtime().Step(1.f / 60);
    }
}
BENCHMARK(ShowFullestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Brova
