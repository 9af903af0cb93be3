/*
 * Measures wall time on a steady clock under string names. A start waits in one map until its stop
 * takes it out and adds the span to a second map, so a name can run many times but cannot overlap
 * itself. The reports read the second map alone, so a span that is still running is not in them.
 */
#include "debug/performance/StopWatchByName.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace VelmarTools::DebugTools::StopWatchByName {

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Calendar::Ticks;

struct Finished {
    Ticks total{};
    int runs = 0;
};

Engine::PerRun<std::map<std::string, Clock::time_point>> started;
Engine::PerRun<std::map<std::string, Finished>> finished;

}  // namespace

void Start(const std::string& name) {
    if (!started->emplace(name, Clock::now()).second)
        throw std::logic_error(name + " is started already");
}

void Stop(const std::string& name) {
    // Taking the entry out while reading it frees the name for another start, and makes a second
    // stop in a row throw.
    const auto start = started->extract(name);
    if (!start) throw std::logic_error(name + " is not started");
    Finished& sum = (*finished)[name];
    // The sum stays in ticks and is cut to milliseconds on reading. Three runs of 4000 ticks give
    // 12000, which reads as 1 ms; cut one by one, they would give 0.
    sum.total += std::chrono::duration_cast<Ticks>(Clock::now() - start.mapped());
    ++sum.runs;
}

void StopStart(const std::string& nameToStop, const std::string& nameToStart) {
    // If this throws, the second name is not started.
    Stop(nameToStop);
    Start(nameToStart);
}

bool IsStarted(const std::string& name) {
    return started->contains(name);
}

std::int64_t GetMs(const std::string& name) {
    const auto found = finished->find(name);
    return found == finished->end() ? -1 : GetMS(found->second.total.count());
}

std::vector<Total> GetData() {
    std::vector<Total> totals;
    for (const auto& [name, sum] : *finished)
        totals.push_back({name, GetMS(sum.total.count()), sum.runs});
    // Stable, so equal totals keep the map's order by name.
    std::ranges::stable_sort(totals, std::greater(), &Total::milliseconds);
    return totals;
}

void Log() {
    std::vector<std::string> lines;
    for (const Total& total : GetData()) {
        lines.push_back(fmt::format("{0} {1}s x{2}", total.name, double(total.milliseconds) / 1000,
                                    total.runs));
    }
    if (lines.empty()) lines.emplace_back("NoItems");
    Engine::Log::Info("{}", fmt::join(lines, "\n"));
}

void Clear() {
    started->clear();
    finished->clear();
}

}  // namespace VelmarTools::DebugTools::StopWatchByName
