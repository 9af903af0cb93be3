#pragma once

#include <optional>
#include <string>
#include <vector>

#include "debug/Prelude.h"
#include "engine/core/Ref.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::DebugTools {

class DebugPanelItemView;

struct DebugPanelSettings : SettingsScriptable<DebugPanelSettings> {
    int openPanelPresses = 3;
    float openPanelPressDuration = 2;  ///< Real seconds within which those presses must fall.
    bool passwordIfNotDevelop = true;
    bool startsShown = false;
    std::vector<std::string> disabledModules;
    std::vector<Ref<DebugPanelItemView>> itemViews;  ///< Templates.

    /// The PIN. Every player has the assets, so it is no field of them: it is the machine's setting
    /// "DEBUG_PANEL_PIN". Without one, the panel does not open wherever it would be asked for.
    std::optional<int> password() const;
};

}  // namespace VelmarTools::DebugTools
