/*
 * Measures the time that scripts take in each frame, turns it into items, and compares it and the
 * template counts with the budgets. Two helper components on the manager's own node pass on the
 * profiler's start and finish events, which fill a window of recent frame times. The item figures
 * need a speed from `CalcCPUSpeed`, which times the same operation that the simulated load
 * repeats. Simulated instances are adjusted separately, when the manager is enabled or
 * `UpdateSimulatedPrefabs` is called, not every frame.
 */
#include "debug/performance/PerformanceBudgetManager.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Profiler.h"
#include "engine/render/Camera.h"
#include "toolkit/build/BuildMode.h"

namespace VelmarTools::DebugTools {

namespace {

constexpr float budgetCheckSeconds = 3;
constexpr size_t measuredFrames = 100;

}  // namespace

int PerformancePrefab::GetCount(const std::string& name) {
    // Looks the name up without `[]`, which would add a row for every name asked about.
    const auto found = shownCounts->find(name);
    return found == shownCounts->end() ? 0 : found->second;
}

void CPUTimeMeasuringFirstBehaviour::OnCreate() {
    Profiler::onScriptsStart().Subscribe(
        *this, [] { PerformanceBudgetManager::instance().OnFirstScriptStartedFrame(); });
}

void CPUTimeMeasuringLastBehaviour::OnCreate() {
    Profiler::onScriptsFinish().Subscribe(
        *this, [] { PerformanceBudgetManager::instance().OnLastScriptFinishedFrame(); });
}

void PerformanceBudgetManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    node().Add<CPUTimeMeasuringFirstBehaviour>();
    node().Add<CPUTimeMeasuringLastBehaviour>();
}

void PerformanceBudgetManager::OnFirstScriptStartedFrame() {
    scriptsTotalSW = Clock::now();
}

void PerformanceBudgetManager::OnLastScriptFinishedFrame() {
    const std::chrono::duration<float, std::milli> elapsed = Clock::now() - scriptsTotalSW;
    lastFramesScriptsElapsedMS.push_back(elapsed.count());
    // Drops the oldest frame once there are 101, so the mean follows the recent load.
    if (lastFramesScriptsElapsedMS.size() > measuredFrames) lastFramesScriptsElapsedMS.pop_front();
}

std::int64_t PerformanceBudgetManager::lastFrameScriptsElapsedMS() {
    const auto& frames = instance().lastFramesScriptsElapsedMS;
    // The fraction is cut off: a frame of 0.7 ms reads as 0.
    return frames.empty() ? 0 : std::int64_t(frames.back());
}

float PerformanceBudgetManager::scriptsMSPerFrame() {
    const auto& frames = instance().lastFramesScriptsElapsedMS;
    return frames.empty() ? 0 : std::reduce(frames.begin(), frames.end()) / float(frames.size());
}

float PerformanceBudgetManager::GetCPUItemsSpent() {
    const auto& machine = DebugPerformanceLocalSettings::instance();
    if (!machine.CPUSpeedKnown()) return std::numeric_limits<float>::quiet_NaN();
    // Milliseconds become seconds and then items: 2 ms at 500000 items a second are 1000 items.
    return float(std::nearbyint(scriptsMSPerFrame() * 0.001 * machine.CPUSpeed()));
}

// This loop defines the unit. Changing its work makes a stored `cpuSpeed` and the budgets set in
// items no longer comparable.
void PerformanceBudgetManager::DoDummyCPUOperation() {
    for (int i = 0; i < 100; ++i) {
        const float x = std::sin(std::pow(std::sqrt(float(random_.Range(10, 1001))), 2.4f));
        dummyCount = x * x + 32 * x / (x / 3);
    }
}

void PerformanceBudgetManager::CalcCPUSpeed() {
    const Clock::time_point start = Clock::now();
    std::chrono::duration<double> elapsed{};
    double items = 0;
    for (; elapsed < std::chrono::seconds(1); elapsed = Clock::now() - start) {
        DoDummyCPUOperation();
        ++items;
    }
    // Divides by the time really taken, since the last item ends a little after the full second.
    DebugPerformanceLocalSettings::instance().cpuSpeed = items / elapsed.count();
}

void PerformanceBudgetManager::OnFrame() {
    // Only the checks and the simulated load stop here; the frame times are still recorded.
    if (!BuildMode::develop() || !settings().performanceBudgetTracking) return;
    UpdatePreabs();
    UpdateCPUPerformance();
}

void PerformanceBudgetManager::UpdatePreabs() {
    // One failed check ends the checking for this manager, so the log is not flooded. The loop
    // below still finishes, and reports each template that is over in that pass.
    if (templateErrorLogged_) return;
    untilBudgetCheck_ -= Time::deltaTime();
    if (untilBudgetCheck_ > 0) return;
    untilBudgetCheck_ = budgetCheckSeconds;
    for (const auto& [name, count] : *PerformancePrefab::shownCounts) {
        const int budget = settings().GetBudget(name);
        // A name without a row has a budget of 0, so its first instance already counts as too
        // many.
        if (count <= budget) continue;
        Log::Error("{} has {} instances with a budget of {}. Performance problems inbound", name,
                   count, budget);
        templateErrorLogged_ = true;
    }
}

void PerformanceBudgetManager::UpdateCPUPerformance() {
    // These items run inside the measured span, so they enter the mean when the frame's scripts
    // finish, and the check sees them from the next frame on.
    UpdateCPUPerformanceSimlation();
    UpdateErrorIfCPUBudgetExceeded();
}

void PerformanceBudgetManager::UpdateCPUPerformanceSimlation() {
    for (auto left = settings().CPUPerformanceSimulatedSpending; left > 0; --left)
        DoDummyCPUOperation();
}

void PerformanceBudgetManager::UpdateErrorIfCPUBudgetExceeded() {
    if (cpuErrorLogged_) return;
    const float spent = GetCPUItemsSpent();
    // While the speed is unknown, `spent` is not a number and the comparison is false, so no error
    // is logged.
    cpuErrorLogged_ = spent > float(settings().CPUPerformanceBudget);
    if (cpuErrorLogged_)
        Log::Error("CPU budget exceeded ({0}/{1})", spent, settings().CPUPerformanceBudget);
}

void PerformanceBudgetManager::UpdateSimulatedPrefabs() {
    Camera* camera = Camera::main();
    if (!camera) return;
    for (const PerformancePrefabBudget& row : settings().templateBudgets)
        Simulate(row, camera->node());
}

void PerformanceBudgetManager::Simulate(const PerformancePrefabBudget& row, Node& camera) {
    auto& instances = simulatedPrefabs[row.templateName];
    std::erase(instances, nullptr);  // They went with an earlier camera.
    // The lower bound of 0 matters for a negative count: an empty queue has more than -1
    // instances, and `front` would be called on it.
    for (; std::ssize(instances) > std::max(row.simulatedCount, 0); instances.pop_front()) {
        DestroyNow(*instances.front());
    }

    const auto& prefabs = settings().performancePrefabsForSimulation;
    const auto prefab = std::ranges::find_if(prefabs, [&](const Ref<PerformancePrefab>& candidate) {
        return candidate && candidate->templateName == row.templateName;
    });
    // Without a matching prefab nothing is added, whatever the count says.
    while (prefab != prefabs.end() && std::ssize(instances) < row.simulatedCount) {
        instances.emplace_back(Instantiate((*prefab)->node(), &camera));
    }

    // Places the old instances again too, so that a new distance reaches them. With the defaults
    // of 0.1 and 10, each lies within 1 unit of the point 10 ahead.
    for (const Ref<Node>& instance : instances) {
        const Vec3 direction = Vec3(0, 0, 1) + RandomInsideUnitSphere() * settings().simulationDisp;
        instance->setLocalPosition(direction * settings().simulationDist);
    }
}

Vec3 PerformanceBudgetManager::RandomInsideUnitSphere() {
    // Starts outside the sphere so that the loop draws at least once. Drawing again instead of
    // shortening a long vector keeps the points evenly spread.
    Vec3 point(1);
    while (glm::length(point) > 1)
        point = Vec3{random_.Value(), random_.Value(), random_.Value()} * 2.f - 1.f;
    return point;
}

}  // namespace VelmarTools::DebugTools
