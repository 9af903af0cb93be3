/*
 * Shows the template counts and CPU cost against their budgets, and lets a tester change the
 * simulated load. The text has two parts: a table kept in `shownStateString`, rebuilt when the
 * view is enabled or an edit succeeds, and a line of live figures that is added every frame. The
 * buttons write to the shared settings first and then call `UpdateShownState`, which has the
 * manager adjust its instances before the table is built.
 */
#include "debug/performance/PerformanceBudgetDebugView.h"

#include <strings.h>

#include "debug/performance/PerformanceBudgetManager.h"
#include "debug/performance/PerformanceStats.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "toolkit/numbers/NumberTexts.h"

namespace VelmarTools::DebugTools {

namespace {

DebugPerformanceSettings& Settings() {
    return PerformanceBudgetManager::settings();
}

}  // namespace

void PerformanceBudgetDebugView::OnCreate() {
    // The measurement blocks the game, so it is skipped once a positive speed is stored.
    if (!DebugPerformanceLocalSettings::instance().CPUSpeedKnown()) {
        PerformanceBudgetManager::instance().CalcCPUSpeed();
    }
}

void PerformanceBudgetDebugView::UpdateShownState() {
    PerformanceBudgetManager::instance().UpdateSimulatedPrefabs();
    shownStateString = "template shown count/budget (simulated count)\n";
    // Rows come from the counts, not from the budgets: a template that was never enabled is
    // missing, and one whose instances are all gone stays with a count of 0.
    for (const auto& [name, count] : *PerformancePrefab::shownCounts) {
        const PerformancePrefabBudget row = Settings().GetPrefabSettings(name);
        shownStateString +=
            fmt::format("{0} {1}/{2} ({3})\n", name, count, row.budgetCount, row.simulatedCount);
    }
    const double speed = DebugPerformanceLocalSettings::instance().CPUSpeed();
    shownStateString += "CPU speed = " + Utils::ToStringWithSuffixes(speed) + " items/sec";
}

void PerformanceBudgetDebugView::OnFrame() {
    const std::string frameMs =
        fps->fpsFloat > 0 ? fmt::to_string(RoundToInt(1000 / fps->fpsFloat)) : "N/A ";
    stateLabel->setText(fmt::format("{}\nfps = {}, dt = {}ms\nCPU {}/{} ({})", shownStateString,
                                    fps->fps, frameMs, PerformanceBudgetManager::GetCPUItemsSpent(),
                                    Settings().CPUPerformanceBudget,
                                    Settings().CPUPerformanceSimulatedSpending));
}

void PerformanceBudgetDebugView::OnApplySimulatedCountPressed() {
    const auto count = ParseNumberOrLog<int>(simulatedCountInput->text());
    if (!count) return;
    const std::string& name = templateNameInput->text();
    // "cpu" in any case means the CPU load, while template names must match exactly.
    if (strcasecmp(name.c_str(), "CPU") == 0) {
        Settings().CPUPerformanceSimulatedSpending = *count;
    } else {
        auto& rows = Settings().templateBudgets;
        const auto row = std::ranges::find(rows, name, &PerformancePrefabBudget::templateName);
        // Only existing rows can be edited; an unknown name changes nothing.
        if (row == rows.end()) return Log::Error("There is no template named \"{}\"", name);
        row->simulatedCount = *count;
    }
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnSimulateAllBudgetPrefabs() {
    for (auto& row : Settings().templateBudgets) row.simulatedCount = row.budgetCount;
    Settings().CPUPerformanceSimulatedSpending = Settings().CPUPerformanceBudget;
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnApplySimulatedPrefabsDist() {
    const auto distance = ParseNumberOrLog<float>(simulatedDistanceInput->text());
    if (!distance) return;
    Settings().simulationDist = *distance;
    UpdateShownState();
}

void PerformanceDebugView::OnDebugPanelAwake() {
    PerformanceBudgetManager::EnsureExists();
}

void TargetFrameRateDebugView::OnDebugPanelAwake() {
    PerformanceBudgetManager::EnsureExists();
}

}  // namespace VelmarTools::DebugTools
