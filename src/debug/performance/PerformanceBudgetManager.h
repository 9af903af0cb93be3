#pragma once

#include <chrono>
#include <deque>
#include <map>

#include "debug/performance/DebugPerformanceSettings.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "toolkit/root/BehaviourSingleton.h"

namespace VelmarTools::DebugTools {

/// Marks a heavy template, whose enabled instances are counted by name.
class PerformancePrefab : public Component {
public:
    static inline PerRun<std::map<std::string, int>> shownCounts;

    std::string templateName;

    static int GetCount(const std::string& name);

protected:
    void OnEnable() override { ++(*shownCounts)[templateName]; }
    void OnDisable() override { --(*shownCounts)[templateName]; }
};

/// Measures what the scripts cost each frame, checks the budgets, and adds simulated load.
class PerformanceBudgetManager : public BehaviourSingleton<PerformanceBudgetManager> {
public:
    static DebugPerformanceSettings& settings() { return DebugPerformanceSettings::instance(); }

    static std::int64_t lastFrameScriptsElapsedMS();
    /// The mean of the last 100 frames.
    static float scriptsMSPerFrame();
    /// By the scripts of a frame; not a number until `CalcCPUSpeed` has run.
    static float GetCPUItemsSpent();

    void OnFirstScriptStartedFrame();
    void OnLastScriptFinishedFrame();

    /// The game stands still for a second.
    void CalcCPUSpeed();
    /// One item.
    void DoDummyCPUOperation();
    /// Brings the instances in front of the main camera in line with the settings.
    void UpdateSimulatedPrefabs();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateSimulatedPrefabs(); }
    void OnFrame() override;

private:
    using Clock = std::chrono::steady_clock;

    void UpdatePreabs();
    void UpdateCPUPerformance();
    void UpdateCPUPerformanceSimlation();
    void UpdateErrorIfCPUBudgetExceeded();
    void Simulate(const PerformancePrefabBudget& row, Node& camera);
    Vec3 RandomInsideUnitSphere();

    float untilBudgetCheck_ = 0;
    bool templateErrorLogged_ = false;
    bool cpuErrorLogged_ = false;
    Clock::time_point scriptsTotalSW = Clock::now();
    std::deque<float> lastFramesScriptsElapsedMS;  // With fractions: most frames take less than 1.
    float dummyCount = 0;
    std::map<std::string, std::deque<Ref<Node>>> simulatedPrefabs;  // Oldest first.
    RandomGenerator random_;  // Its own, as the number of draws depends on the machine.
};

/// These two bracket the frame and late steps of all scripts.
class CPUTimeMeasuringFirstBehaviour : public Component {
protected:
    void OnCreate() override;
};

class CPUTimeMeasuringLastBehaviour : public Component {
protected:
    void OnCreate() override;
};

}  // namespace VelmarTools::DebugTools
