#pragma once

#include "debug/items/DebugPanelItemView.h"

namespace VelmarTools::DebugTools {

class DebugBehavioursPerformance;
class ShowFPS;

/// Shows the budgets and edits the simulated load. The first one measures the CPU's speed.
class PerformanceBudgetDebugView : public Component {
public:
    Ref<ShowFPS> fps;
    Ref<DebugBehavioursPerformance> scripts;
    Ref<Label> stateLabel;
    Ref<TextField> templateNameInput;  ///< "CPU" stands for the simulated CPU load.
    Ref<TextField> simulatedCountInput;
    Ref<TextField> simulatedDistanceInput;

    void OnApplySimulatedCountPressed();
    void OnSimulateAllBudgetPrefabs();
    void OnApplySimulatedPrefabsDist();
    void UpdateShownState();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateShownState(); }
    void OnFrame() override;

private:
    std::string shownStateString;
};

/// The tab; its template chooses the views.
class PerformanceDebugView : public VMTModuleDebugPanel {
public:
    std::string tab() const override { return "Performance"; }
    std::string module() const override { return "DEBUG_PERFORMANCE"; }
    bool wholeTab() const override { return true; }
    void OnDebugPanelAwake() override;
};

class TargetFrameRateDebugView : public VMTModuleDebugPanel {
public:
    std::string tab() const override { return "common"; }
    std::string module() const override { return "EDITOR_TOOLS"; }
    void OnDebugPanelAwake() override;
};

}  // namespace VelmarTools::DebugTools
