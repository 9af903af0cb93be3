#pragma once

#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools {

struct FrameRateSettings : SettingsScriptable<FrameRateSettings> {
    bool defaultFPSEnabled = true;  ///< Off leaves the engine's frame rate alone.
    int defaultFPS = 60;
};

namespace FrameRate {

inline constexpr int HighFPS = 60;
inline constexpr int LowFPS = 30;

FrameRateSettings& config();

/// Applies the player's preferred frame rate, or else the default.
void Init();

}  // namespace FrameRate
}  // namespace VelmarTools
