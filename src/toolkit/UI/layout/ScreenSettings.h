#pragma once

#include <map>
#include <string>

#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::UI {

/// Pixels between the screen's edges and its safe area.
struct ScreenMargins {
    int topMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;

    bool operator==(const ScreenMargins&) const = default;
};

struct ScreenSettings : SettingsScriptable<ScreenSettings> {
    /// For authoring tools; the game asks the device.
    ScreenMargins marginsInEditor;

    /// Top margins of the device models whose own report is not trusted.
    static const std::map<std::string, int>& hardcodedNotchSize();

    static ScreenMargins margins();
    static int notchHeight() { return margins().topMargin; }
    static ScreenMargins ApplyHardcodedMargins(ScreenMargins margins);
};

}  // namespace VelmarTools::UI
