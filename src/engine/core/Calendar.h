#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

/// The date and the time of day. Unlike `Time`, it runs on while the game is closed.
namespace Calendar {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

UtcTime utcNow();
LocalTime localNow();

/// Saves count 100 ns ticks from the start of the year 1; this is 1970 in that count.
inline constexpr std::int64_t ticksAt1970 = 621'355'968'000'000'000;
std::int64_t utcTicks();
std::int64_t localTicks();

/// Stands in for the system's clock and time zone until the run ends.
void SetSource(std::function<UtcTime()> now, std::chrono::seconds utcOffset = {});

}  // namespace Calendar
}  // namespace Engine
