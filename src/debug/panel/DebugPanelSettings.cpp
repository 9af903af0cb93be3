#include "debug/panel/DebugPanelSettings.h"

#include "debug/items/Bindings.h"
#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"

namespace VelmarTools::DebugTools {

std::optional<int> DebugPanelSettings::password() const {
    const std::string text = Platform::ServiceSettings::Get("DEBUG_PANEL_PIN");
    if (text.empty()) return std::nullopt;
    // The digits are typed as the number's decimal text, so "0123" could never be entered.
    const std::optional<int> pin = ParseNumber<int>(text);
    if (pin && *pin >= 0 && std::to_string(*pin) == text) return pin;
    // A secret: the log gets no excerpt of it.
    Log::Warning(
        "DEBUG_PANEL_PIN is not a whole number without leading zeros, so the debug panel "
        "stays locked");
    return std::nullopt;
}

}  // namespace VelmarTools::DebugTools
