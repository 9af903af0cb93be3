#pragma once

#include <string>

#include "engine/core/Calendar.h"
#include "game/Prelude.h"
#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace Brova {

/// Keeps the time of the last free spin. The wait runs on the local wall clock.
class RouletteController : public Controller {
public:
    static constexpr Calendar::Ticks _dayTicks = std::chrono::hours(24);

    /// The null entity when the world has none.
    static Entity entity();
    /// In `Calendar::localTicks`; -1 before the first free spin.
    int64_t LastFreeSpinTime() const;
    /// The time until the next free spin; zero or less when it is due.
    Calendar::Ticks GetTimeSpan() const;
    bool FreeSpinAvailable() const { return GetTimeSpan() <= Calendar::Ticks::zero(); }
    /// That time as "03:07:09".
    std::string TimeLeftText() const;

    void SaveLastFreeSpinTime();
    /// Makes the free spin due in five seconds.
    void DebugFreeSpinTime();

    void OnInited() override;

private:
    static void Init();
};

}  // namespace Brova
