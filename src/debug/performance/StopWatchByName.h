#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Adds up the time between starts and stops, by name.

namespace VelmarTools::DebugTools::StopWatchByName {

struct Total {
    std::string name;
    std::int64_t milliseconds = 0;
    int runs = 0;
};

/// These throw `std::logic_error` for a name that is started already, or is not.
void Start(const std::string& name);
void Stop(const std::string& name);
void StopStart(const std::string& nameToStop, const std::string& nameToStart);
bool IsStarted(const std::string& name);

/// -1 for a name that was never stopped.
std::int64_t GetMs(const std::string& name);
/// A tick is 100 ns.
constexpr std::int64_t GetMS(std::int64_t ticks) {
    return ticks / 10000;
}

/// The longest first.
std::vector<Total> GetData();
void Log();
void Clear();

}  // namespace VelmarTools::DebugTools::StopWatchByName
