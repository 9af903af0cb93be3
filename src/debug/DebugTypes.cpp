/*
 * Connects the debug tools to the type registry and to the toolkit. One function lists the fields
 * of the settings types by name, the other hands over callbacks, through which the toolkit reaches
 * the debug classes without naming them. A registered name is a string apart from the member
 * pointer beside it, so the compiler does not notice when the two differ.
 */
#include "debug/DebugTypes.h"

#include "debug/balance/ConfigExportImport.h"
#include "debug/panel/DebugPanelSettings.h"
#include "debug/panel/TimeControls.h"
#include "debug/performance/DebugPerformanceSettings.h"
#include "engine/types/TypeBuilder.h"
#include "toolkit/settings/BalanceSettings.h"
#include "toolkit/time/GameTime.h"

namespace VelmarTools::DebugTools {

void RegisterDebugTypes() {
    using Panel = DebugPanelSettings;
    RegisterClass<Panel>("VelmarTools.DebugTools.DebugPanelSettings")
        .Field("openPanelPresses", &Panel::openPanelPresses)
        .Field("openPanelPressDuration", &Panel::openPanelPressDuration)
        .Field("passwordIfNotDevelop", &Panel::passwordIfNotDevelop)
        .Field("startsShown", &Panel::startsShown)
        .Field("disabledModules", &Panel::disabledModules);

    RegisterClass<PerformancePrefabBudget>("VelmarTools.DebugTools.PerformancePrefabBudget")
        .Field("templateName", &PerformancePrefabBudget::templateName)
        .Field("budgetCount", &PerformancePrefabBudget::budgetCount)
        .Field("simulatedCount", &PerformancePrefabBudget::simulatedCount);

    using Performance = DebugPerformanceSettings;
    RegisterClass<Performance>("VelmarTools.DebugTools.DebugPerformanceSettings")
        .Field("performanceBudgetTracking", &Performance::performanceBudgetTracking)
        .Field("templateBudgets", &Performance::templateBudgets)
        .Field("CPUPerformanceSimulatedSpending", &Performance::CPUPerformanceSimulatedSpending)
        .Field("simulationDisp", &Performance::simulationDisp)
        .Field("simulationDist", &Performance::simulationDist)
        .Field("CPUPerformanceBudget", &Performance::CPUPerformanceBudget);
}

void InstallDebugHooks() {
    // The settings are looked up at each call and not here, so a speed that changes later is seen
    // by the next query.
    GameTime::SetDebugTimeSpeedSource([] { return DebugSettings::instance().timeSpeed(); });
    // A file that cannot be read becomes an empty text, for which `GetConfigsCount` gives -1 and
    // `Import` does nothing.
    BalanceSettings::SetDebugBalanceFile({
        .TryReadFile = [] { return ConfigExportImport::TryReadFile().value_or(""); },
        .GetConfigsCount = ConfigExportImport::GetConfigsCount,
        .Import = ConfigExportImport::Import,
    });
}

}  // namespace VelmarTools::DebugTools
