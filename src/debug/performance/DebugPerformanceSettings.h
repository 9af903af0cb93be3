#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "debug/Prelude.h"
#include "engine/core/Ref.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::DebugTools {

class PerformancePrefab;

struct PerformancePrefabBudget {
    std::string templateName;
    int budgetCount = 0;     ///< The most instances allowed.
    int simulatedCount = 0;  ///< Instances that the simulation keeps alive.
};

/// CPU time is counted in items, one fixed calculation each, so that it compares across devices.
struct DebugPerformanceSettings : SettingsScriptable<DebugPerformanceSettings> {
    /// Runs the budget checks and the CPU simulation, in a Develop build.
    bool performanceBudgetTracking = false;
    std::vector<PerformancePrefabBudget> templateBudgets;
    std::int64_t CPUPerformanceSimulatedSpending = 0;  ///< Items added to every frame.
    float simulationDisp =
        0.1f;                   ///< The scatter of simulated instances, as a share of the distance.
    float simulationDist = 10;  ///< From the main camera.
    std::vector<Ref<PerformancePrefab>> performancePrefabsForSimulation;
    std::int64_t CPUPerformanceBudget = 0;  ///< Items that a frame's scripts may cost.

    /// Zero counts for a name without a row.
    PerformancePrefabBudget GetPrefabSettings(const std::string& name) const {
        const auto row =
            std::ranges::find(templateBudgets, name, &PerformancePrefabBudget::templateName);
        return row == templateBudgets.end() ? PerformancePrefabBudget{name} : *row;
    }
    int GetBudget(const std::string& name) const { return GetPrefabSettings(name).budgetCount; }
};

struct DebugPerformanceLocalSettings : SettingsScriptable<DebugPerformanceLocalSettings> {
    double cpuSpeed = -1;  ///< Items a second.

    bool CPUSpeedKnown() const { return cpuSpeed > 0; }
    double CPUSpeed() const { return cpuSpeed; }

    bool inRepository() const override { return false; }
};

}  // namespace VelmarTools::DebugTools
