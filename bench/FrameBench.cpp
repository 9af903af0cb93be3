// The game as shipped, drawn at 540 x 960. Each frame is timed to the finished picture, and its CPU
// time counts a software renderer's threads too.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "FullestLevel.h"
#include "engine/audio/Audio.h"
#include "engine/host/GlWindow.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/money/BrovaMoneySoakEffect.h"
#include "reference/ReferenceScene.h"
#include "rewards/shop/BrovaSkinsWindow.h"
#include "support/game/LevelDriver.h"

namespace Brova {
namespace {

constexpr int warmUpFrames = 10;
constexpr int levelWithFullMenu = 11;
constexpr int levelChanges = 200;

WindowOptions BenchWindow() {
    return {.size = Vec2i(Reference::width, Reference::height),
            .offscreen = !std::getenv("DISPLAY")};
}

class ShownGame : public Testing::LevelDriver {
public:
    ShownGame() : LevelDriver(Testing::Prizes::AsShipped) { Resize(size_.x, size_.y); }

    void ShowFrames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime().Step(frameSeconds, draw_);
    }

    /// Times frames, once the first use of each picture and shader is over.
    void Measure(
        benchmark::State& state, const std::function<void()>& beforeFrame = [] {}) {
        const auto frame = [&] {
            beforeFrame();
            ShowFrames();
        };
        for (int i = 0; i < warmUpFrames; ++i) frame();
        for (auto _ : state) frame();
    }

protected:
    void OnRelaunched() override {
        Audio::OpenDevice();
        LevelDriver::OnRelaunched();
    }

private:
    GlWindow window_{BenchWindow()};
    FrameRenderer renderer_;
    const Vec2i size_ = window_.pixelSize();
    const std::function<void()> draw_ = [this] {
        renderer_.Draw(window_.viewport(), size_.x, size_.y);
        glFinish();
    };
};

void ReferenceFrame(benchmark::State& state) {
    const GlWindow window(BenchWindow());
    Reference::CreateScene();
    const auto frame = [] {
        Reference::DrawScene();
        glFinish();
    };
    for (int i = 0; i < warmUpFrames; ++i) frame();
    for (auto _ : state) frame();
}

void MenuFrame(benchmark::State& state) {
    ShownGame game;
    game.JumpToLevel(levelWithFullMenu);
    game.Measure(state);
}

void LevelFrame(benchmark::State& state) {
    ShownGame game;
    EndlessPull pull(game);
    game.Measure(state, [&] { pull.MoveFinger(); });
    state.SetLabel(game.levelName());
}

// One burst follows another, over the window with all its buttons.
void WinFrame(benchmark::State& state) {
    ShownGame game;
    game.PlayToWin();
    game.Wait(1);
    BrovaMoneySoakEffect& burst = *BrovaMoneySoakEffect::instance;
    bool landed = true;
    burst.Finished.Subscribe(burst, [&] { landed = true; });
    game.Measure(state, [&] {
        if (std::exchange(landed, false)) burst.Explode(game.levels().levelWinMoney());
    });
}

void ShopFrame(benchmark::State& state) {
    ShownGame game;
    game.JumpToLevel(levelWithFullMenu);
    game.Press("Skins");
    game.WaitFor<BrovaSkinsWindow>();
    game.Measure(state);
}

void AsFrame(benchmark::internal::Benchmark* frame) {
    frame->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(150);
}
BENCHMARK(ReferenceFrame)->Name("Frame/Reference")->Apply(AsFrame);
BENCHMARK(MenuFrame)->Name("Frame/Menu")->Apply(AsFrame);
BENCHMARK(LevelFrame)->Name("Frame/Level")->Apply(AsFrame);
BENCHMARK(WinFrame)->Name("Frame/Win")->Apply(AsFrame);
BENCHMARK(ShopFrame)->Name("Frame/Shop")->Apply(AsFrame);

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// From asking for the next level, which was preloaded, to its first finished picture. The peaks of
// memory are the process's, so they mean something only when this benchmark runs alone.
void LevelChange(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ShownGame game;
    game.Relaunch();  // With sound, which takes memory too.
    std::vector<double> milliseconds;
    for (auto _ : state) {
        state.PauseTiming();
        BrovaLevelsView::instance->PreloadNextLevel();
        game.Wait(1);  // A level's end lasts longer.
        game.ShowFrames();
        state.ResumeTiming();

        const auto start = Clock::now();
        game.levels().DebugChangeLocation(game.levelIndex() + 1);
        do game.ShowFrames();
        while (BrovaLevelsView::instance->isShowPending());
        milliseconds.push_back((Clock::now() - start) / std::chrono::duration<double>(1e-3));
        if (milliseconds.size() == levelChanges / 2) state.counters["halfwayMiB"] = PeakMebibytes();
    }
    state.counters["peakMiB"] = PeakMebibytes();
    state.counters["worstMs"] = std::ranges::max(milliseconds);
}
BENCHMARK(LevelChange)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(levelChanges);

}  // namespace
}  // namespace Brova
