#include "toolkit/root/FrameRate.h"

#include "engine/core/Time.h"
#include "toolkit/prefs/InPrefs.h"

namespace VelmarTools::FrameRate {

FrameRateSettings& config() {
    return FrameRateSettings::instance();
}

void Init() {
    if (!config().defaultFPSEnabled) return;
    Time::setTargetFrameRate(IntInPrefs("defaultFPSSet", config().defaultFPS));
}

}  // namespace VelmarTools::FrameRate
