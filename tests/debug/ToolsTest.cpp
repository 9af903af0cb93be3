/*
 * Tests the debug tools: item views bound to toggles and inputs, the log capturer, performance
 * budgets, CPU and frame rate readings, and named stopwatches. Each test starts a SceneDriver,
 * which supplies the frames and the log whose expected errors are taken out by text. Time passes
 * only through its Step and Wait, so frame counts and rates come out exact.
 */
#include <gmock/gmock.h>

#include "debug/DebugTypes.h"
#include "debug/items/DebugPanelItemView.h"
#include "debug/logs/LogsCapturer.h"
#include "debug/performance/PerformanceBudgetManager.h"
#include "debug/performance/PerformanceStats.h"
#include "debug/performance/StopWatchByName.h"
#include "engine/host/App.h"
#include "engine/host/Files.h"
#include "engine/render/Camera.h"
#include "engine/types/TypeBuilder.h"
#include "engine/ui/Ui.h"
#include "support/SceneDriver.h"

namespace VelmarTools::DebugTools {

namespace {

using Testing::SceneDriver;

enum class Size { Small, Medium, Large };

// An item that offers toggles for an enum and a number input. Each binding pairs a getter, which
// tells the control what to show, with a setter that stores what the user chose.
struct SizeItem : DebugPanelItemView {
    Size size = Size::Large;
    std::vector<Ref<Toggle>> group;
    Ref<TextField> input;
    std::vector<int> typed;

    DebugItemPlace whereToShow() const override { return {"Test", ""}; }
    void AwakePlaying() override {
        AddEnumToggles<Size>([this] { return size; }, [this](Size chosen) { size = chosen; },
                             group);
        // `typed` records each accepted number, so a binding made twice would show up as doubled
        // entries.
        AddNumberInput<int>(
            *input, [this] { return typed.empty() ? 0 : typed.back(); },
            [this](int n) { typed.push_back(n); });
    }
};

TEST(DebugItems, BindOnceAndOnlyTheTogglesTheyHave) {
    SceneDriver game;
    RegisterEnum<Size>("Size",
                       {{"Small", Size::Small}, {"Medium", Size::Medium}, {"Large", Size::Large}});
    Node& node = Node::CreateTemplate("Item");
    auto& item = node.Add<SizeItem>();
    // There are two toggles for three enum values. The size starts as Large, which has no toggle,
    // so none of them is on at first.
    item.group = {CreateUi<Toggle>(node, "Small"), CreateUi<Toggle>(node, "Medium")};
    item.input = CreateUi<TextField>(node, "Number");
    // AwakePlaying dereferences `input` and uses `group`, so both must be filled before the node
    // leaves its template parent.
    node.SetParent(nullptr);
    EXPECT_FALSE(item.group[0]->isOn() || item.group[1]->isOn());

    item.group[0]->setIsOn(true);
    item.group[1]->setIsOn(true);
    // Switching off the chosen toggle does not stick: Medium stays chosen and its toggle stays on.
    item.group[1]->setIsOn(false);
    EXPECT_EQ(item.size, Size::Medium);
    EXPECT_TRUE(!item.group[0]->isOn() && item.group[1]->isOn());

    // The value changes without the toggles being told. They show it after the node has been
    // switched off and on again, and that round must not bind the controls a second time.
    item.size = Size::Small;
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_TRUE(item.group[0]->isOn() && !item.group[1]->isOn());

    item.typed.clear();
    // "1" and "12" are each passed on once, while "-" is logged as an error and adds nothing. A
    // second binding would have given 1, 1, 12, 12.
    for (const char* text : {"1", "12", "-"}) item.input->setText(text);
    EXPECT_THAT(item.typed, testing::ElementsAre(1, 12));
    EXPECT_EQ(game.log.TakeErrors("not a number"), 1);
}

TEST(LogsCapturer, KeepsTheFirstOfEachClassAndNoWarnings) {
    SceneDriver game;
    auto& logs = LogsCapturer::instance();
    Log::Warning("unseen");
    for (int i = 0; i < 15; ++i) Log::Error("error {}", i);
    for (int i = 0; i < 45; ++i) Log::Info("note {}", i);
    game.log.TakeErrors("error");
    // Of the 15 errors the first 10 are kept, at indices 0 to 9, and of the 45 notes the first 40,
    // at 10 to 49. The warning takes no place.
    ASSERT_EQ(logs.capturedLogs.size(), 50u);
    EXPECT_EQ(logs.capturedLogs[9]->logString, "error 9");
    EXPECT_EQ(logs.capturedLogs[49]->logString, "note 39");
}

TEST(PerformanceBudgets, SimulationFollowsItsCountsAndAnExcessIsLoggedOnce) {
    SceneDriver game;
    RegisterDebugTypes();
    App::setMode(AppMode::Develop);
    Node& camera = Node::Create("Camera").Add<Camera>().node();
    auto& heavy = Node::CreateTemplate("Heavy").Add<PerformancePrefab>();
    heavy.templateName = "Heavy";
    auto& settings = PerformanceBudgetManager::settings();
    settings.performanceBudgetTracking = true;
    // The null prefab here and the budget for "Missing", which has no prefab in the list, must not
    // keep Heavy from being simulated.
    settings.performancePrefabsForSimulation = {nullptr, heavy};
    settings.templateBudgets = {{"Missing", 1, 3}, {"Heavy", 4, 5}};

    auto& manager = PerformanceBudgetManager::instance();
    // The excess lasts for many frames, yet only one error may be logged.
    game.Wait(7);
    EXPECT_EQ(game.log.TakeErrors("Performance problems inbound"), 1);
    EXPECT_GT(manager.scriptsMSPerFrame(), 0);

    // Simulated copies hang under the camera. The reference turns false once its node is
    // destroyed, which shows which copies were removed.
    const Ref<Node> newest = camera.children().back();
    // At 2 the newest copy must still be there, so the surplus is not taken from the end. A
    // negative count acts as 0 and removes them all.
    for (const int count : {2, -3}) {
        settings.templateBudgets[1].simulatedCount = count;
        manager.UpdateSimulatedPrefabs();
        EXPECT_EQ(PerformancePrefab::GetCount("Heavy"), std::max(count, 0));
        EXPECT_EQ(bool(newest), count > 0);
    }
}

TEST(PerformanceStats, CpuLoadBearsLargeCountersAndBadFiles) {
    SceneDriver game;
    const auto read = [&](std::string_view counters) {
        Files::WriteAtomically(game.dataFolder.path() / "stat", counters);
        return CPUAndroid::ReadCPUAndroid(game.dataFolder.path() / "stat");
    };
    // The first reading counts from zero: 3 of 12 thousand million ticks are busy, which is 25
    // percent. These counters do not fit into a signed 32-bit integer.
    EXPECT_EQ(read("cpu  3000000000 0 0 9000000000 0 0 0\n"), 25);
    // Only the growth since the last reading counts: 100 ticks in all, 40 of them in the fourth,
    // idle column, so 60 percent. Waiting for input and output counts as load here.
    EXPECT_EQ(read("cpu  3000000010 10 10 9000000040 10 10 10\n"), 60);
    // Nothing has grown, so the total is zero and the answer is 0 instead of a division by zero.
    EXPECT_EQ(read("cpu  3000000010 10 10 9000000040 10 10 10\n"), 0);
    EXPECT_EQ(read("cpu  1 2 x\n"), -1);
    EXPECT_EQ(read("intr 1 2 3 4 5 6 7\n"), -1);
}

TEST(PerformanceStats, FrameRateIsTheMeanOfTheLastSeconds) {
    SceneDriver game;
    auto& counter = Node::Create("Counter").Add<ShowFPS>();
    game.Wait(2);
    EXPECT_EQ(counter.fps, 60);
    // One frame of 4 seconds outweighs the fast frames before it and leaves a mean of 1 / 4 =
    // 0.25.
    game.frameSeconds = 4;
    game.Step();
    EXPECT_FLOAT_EQ(counter.fpsFloat, 0.25f);
}

TEST(StopWatchByName, CountsRunsAndRefusesAMismatch) {
    SceneDriver game;
    StopWatchByName::Start("sew");
    // No run has been completed yet, which is reported as -1.
    EXPECT_EQ(StopWatchByName::GetMs("sew"), -1);
    EXPECT_THROW(StopWatchByName::Start("sew"), std::logic_error);
    // Ends the first run and begins the second under the same name. With the Stop below that makes
    // two runs, and the refused Start above adds none.
    StopWatchByName::StopStart("sew", "sew");
    StopWatchByName::Stop("sew");
    EXPECT_THROW(StopWatchByName::Stop("sew"), std::logic_error);
    EXPECT_EQ(StopWatchByName::GetData().at(0).runs, 2);
}

}  // namespace

}  // namespace VelmarTools::DebugTools
