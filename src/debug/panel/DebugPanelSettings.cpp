#include "debug/panel/DebugPanelSettings.h"

#include <charconv>

#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"

namespace VelmarTools::DebugTools {

std::optional<int> DebugPanelSettings::password() const {
    const std::string text = Platform::ServiceSettings::Get("DEBUG_PANEL_PIN");
    if (text.empty()) return std::nullopt;
    int pin = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pin);
    // The digits are typed as the number's decimal text, so "0123" could never be entered.
    if (error == std::errc() && end == text.data() + text.size() && pin >= 0 &&
        std::to_string(pin) == text) {
        return pin;
    }
    // A secret: the log gets no excerpt of it.
    Log::Warning(
        "DEBUG_PANEL_PIN is not a whole number without leading zeros, so the debug panel "
        "stays locked");
    return std::nullopt;
}

}  // namespace VelmarTools::DebugTools
