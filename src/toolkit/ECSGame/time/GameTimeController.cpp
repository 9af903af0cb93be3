/*
 * Splits the time between two steps into time played and time away. Each step adds the engine's
 * frame time to the online total, compares the calendar clock with the stamp left by the step
 * before, and hands what the frame does not explain to the offline receivers. The totals and the
 * stamp live in the `GameTimeData` component.
 */
#include "toolkit/ECSGame/time/GameTimeController.h"

#include "engine/core/Calendar.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"

namespace VelmarTools::ECSGame {
namespace {

// Marks a world with no step yet, so its first step reports `FirstLaunch` instead of measuring a
// gap.
constexpr int64_t neverStepped = -1;

float SecondsBetween(int64_t fromTicks, int64_t toTicks) {
    // Wraps, since a damaged save may hold any time stamp.
    const auto ticks = int64_t(uint64_t(toTicks) - uint64_t(fromTicks));
    return float(ticks) / float(Calendar::Ticks::period::den);
}

void DispatchOfflineTime(float seconds, OfflineType type) {
    GameRoot::instance->NotifyControllers(&IOfflineTimeReceiver::ApplyOfflineTime, seconds, type);
}

}  // namespace

void GameTimeController::InitDefault() {
    ECSUtils::CreateEntity(GameTimeData{.lastOnlineTimestamp = neverStepped});
}

bool GameTimeController::UpdatesAfter(const Controller& other) const {
    return other.Is<PlayerMoneyController>();
}

void GameTimeController::UpdateTime(bool initing) {
    ECSUtils::ModifyComponent<GameTimeData>(e(), [&](GameTimeData& times) {
        const float played = GameTime::deltaTime();
        times.totalOnlineTime += played;
        // Summed before the gap is added below, so time away reaches this sum one step later.
        totalTime_ = times.totalOnlineTime + times.totalOfflineTime;

        const int64_t now = Calendar::utcTicks();
        // With 10 seconds between stamps and 0.5 played, the gap is 9.5, which passes the default
        // minimum of 1. On loading, a gap of any size or sign is dispatched and added.
        if (times.lastOnlineTimestamp == neverStepped) {
            DispatchOfflineTime(0, OfflineType::FirstLaunch);
        } else if (const float gap = SecondsBetween(times.lastOnlineTimestamp, now) - played;
                   initing || gap > minOfflineSeconds()) {
            times.totalOfflineTime += gap;
            DispatchOfflineTime(gap, initing ? OfflineType::AppClosed : OfflineType::AppOutOfFocus);
        }
        times.lastOnlineTimestamp = now;
    });
}

}  // namespace VelmarTools::ECSGame
