/*
 * Tells the date and time from the system clock or from a replacement held for the run; local time
 * and both tick counts build on utcNow, so they follow the same choice.
 */
#include "engine/core/Calendar.h"

#include <ctime>

#include "engine/core/PerRun.h"

namespace Engine::Calendar {
namespace {

struct Source {
    std::function<UtcTime()> now;
    std::chrono::seconds utcOffset;
};
PerRun<Source> source;

std::chrono::seconds SystemUtcOffset() {
    // Asked anew on each call, so a daylight saving change shows at once.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

UtcTime utcNow() {
    return source->now ? source->now()
                       : std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

LocalTime localNow() {
    // A replacement clock brings its own offset, which keeps the machine's time zone out of the
    // result.
    const auto offset = source->now ? source->utcOffset : SystemUtcOffset();
    return LocalTime(utcNow().time_since_epoch() + offset);
}

std::int64_t utcTicks() {
    return ticksAt1970 + utcNow().time_since_epoch().count();
}

std::int64_t localTicks() {
    return ticksAt1970 + localNow().time_since_epoch().count();
}

void SetSource(std::function<UtcTime()> now, std::chrono::seconds utcOffset) {
    *source = {std::move(now), utcOffset};
}

}  // namespace Engine::Calendar
