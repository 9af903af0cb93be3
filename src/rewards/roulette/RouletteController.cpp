/*
 * Stores one time stamp on a single tagged entity and derives the rest from it: the wait is that
 * stamp plus 24 hours minus the local time now. Zero or less means that the spin is due.
 */
#include "rewards/roulette/RouletteController.h"

#include <fmt/format.h>
#include <algorithm>

#include "rewards/roulette/RouletteComponents.h"

namespace Brova {
namespace {

constexpr int64_t never = -1;
/// The end of the year 9999: a damaged save must not overflow the sums below.
constexpr int64_t lastTick = 3'155'378'975'999'999'999;

}  // namespace

Entity RouletteController::entity() {
    return ECSUtils::GetSingleEntity<RouletteTag>(true);
}

void RouletteController::OnInited() {
    // An entity that is already there keeps its stamp, so the wait goes on.
    if (!entity()) Init();
}

void RouletteController::Init() {
    ECSUtils::CreateEntity(RouletteTag{}, TimeStamp{never});
}

int64_t RouletteController::LastFreeSpinTime() const {
    return std::clamp(ECSUtils::GetComponentData<TimeStamp>(entity()).ticks, never, lastTick);
}

Calendar::Ticks RouletteController::GetTimeSpan() const {
    // A stamp of -1 lies so far back that the result is far below zero, so a new game starts with
    // a spin due.
    return Calendar::Ticks(LastFreeSpinTime() - Calendar::localTicks()) + _dayTicks;
}

std::string RouletteController::TimeLeftText() const {
    // hh_mm_ss drops the sign of its parts, so an overdue spin would otherwise show a growing
    // time.
    const std::chrono::hh_mm_ss left(std::max(GetTimeSpan(), Calendar::Ticks::zero()));
    return fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(),
                       left.seconds().count());
}

void RouletteController::SaveLastFreeSpinTime() {
    ECSUtils::SetComponentData(entity(), TimeStamp{Calendar::localTicks()});
}

void RouletteController::DebugFreeSpinTime() {
    const Calendar::Ticks waited = _dayTicks - std::chrono::seconds(5);
    ECSUtils::SetComponentData(entity(), TimeStamp{Calendar::localTicks() - waited.count()});
}

}  // namespace Brova
