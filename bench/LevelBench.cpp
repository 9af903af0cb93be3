/*
 * Measures three costs of the game without a picture: a frame of pulling on the fullest level,
 * showing that level, and playing from the launch. The first two build their driver once, outside
 * the timed loop. The third builds a new one in each pass, so that the launch counts.
 */
#include <benchmark/benchmark.h>

#include "FullestLevel.h"
#include "content/levels/LevelCatalog.h"
#include "engine/core/Time.h"
#include "game/levels/BrovaLevelsView.h"
#include "support/game/LevelDriver.h"

namespace Brova {
namespace {

// The whole game without drawing.
void FrameOfFullestLevel(benchmark::State& state) {
    Testing::LevelDriver game;
    EndlessPull pull(game);
    for (auto _ : state) {
        pull.MoveFinger();
        game.Step();
    }
    state.SetLabel(game.levelName());
}
BENCHMARK(FrameOfFullestLevel)->Unit(benchmark::kMicrosecond);

void ShowFullestLevel(benchmark::State& state) {
    Testing::LevelDriver game;
    const Ref<Node> level = Templates::Load(Content::LevelReference(FullestLevel()).id);
    for (auto _ : state) {
        BrovaLevelsView::instance->ShowLocation(level->Get<BrovaLevelView>());
        // The step is timed too, so work that showing leaves to the next frame is counted.
        game.runtime().Step(1.f / 60);
    }
}
BENCHMARK(ShowFullestLevel)->Unit(benchmark::kMicrosecond);

// From the launch through the first two levels to their win windows, saves included.
void PlayWithoutDrawing(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        Testing::GameDriver game(Testing::Prizes::AsShipped);
        game.FinishLevel();
        game.PlayToWin();
        // The sum grows over all passes, and kIsRate divides it by the elapsed time, which
        // UseRealTime makes wall time. So 60 game seconds played in 2 real ones read as 30.
        gameSeconds += Time::frameCount() * game.frameSeconds;
    }
    state.counters["gameSeconds"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(PlayWithoutDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Brova
