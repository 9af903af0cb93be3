/*
 * Draws controls that hand back the player's edit and report whether it changed anything. IntField
 * is built on TextField, turning the number into text and back.
 */
#include "toolkit/gui/GUIUtils.h"

#include <charconv>

#include "engine/host/Device.h"

namespace VelmarTools::GUIUtils {

void URL(const std::string& name, const std::string& url) {
    if (Gui::Pressed(name)) Device::OpenUrl(url);
}

std::string Toolbar(const std::string& val, const std::vector<std::string>& options, float width) {
    const int chosen = Gui::Choice(Utils::IndexOf(options, val), options, width);
    return chosen < 0 ? "" : options[chosen];
}

bool IntField(const std::string& title, int& value, bool& changed, float width) {
    std::string text = std::to_string(value);
    // A separate flag, so text that is rejected below does not set the caller's `changed`.
    bool edited = false;
    if (!TextField(title, text, edited, width)) return false;
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "12a" stops at the letter and fails, as do empty text and
    // values too large for int.
    if (error != std::errc() || stop != end) return false;
    value = number;
    return changed = true;
}

bool TextField(const std::string& title, std::string& value, bool& changed, float width) {
    std::string edited = value;
    Gui::Row([&] {
        Gui::Text(title);
        edited = Gui::Edit(value, width);
    });
    if (edited == value) return false;
    value = edited;
    return changed = true;
}

}  // namespace VelmarTools::GUIUtils
