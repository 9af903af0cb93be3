/*
 * Small helpers that the debug items share for tying controls to values and turning text into
 * numbers and captions. Parsing is strict: the whole text must be a number, or the result is empty
 * and the caller keeps its old value. The template bodies live here, so only the number types
 * instantiated below can be used elsewhere.
 */
#include "debug/items/Bindings.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools::DebugTools {

ToggleBind::ToggleBind(Toggle& toggle, std::function<void(bool)> action) : toggle(toggle) {
    // Must run before the next line moves `action` into the subscription.
    action(toggle.isOn());
    toggle.onValueChanged.Subscribe(*this, std::move(action));
}

bool ToggleBind::isOn() const {
    return toggle->isOn();
}

const std::string& TextOrRichText::text() const {
    // `_text` wins if both are set. Callers must make sure that one is, for which the bool
    // conversion serves.
    return (_text ? _text : _richText)->text();
}

void TextOrRichText::setText(std::string text) const {
    (_text ? _text : _richText)->setText(std::move(text));
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    if constexpr (std::is_integral_v<Number>) {
        while (text.starts_with(' ')) text.remove_prefix(1);
        while (text.ends_with(' ')) text.remove_suffix(1);
        // `from_chars` accepts a minus but no plus, so one plus is dropped: " +7 " gives 7. In
        // "+-5" it stays and makes the parse fail, where dropping it would give -5.
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data(), end, number);
        // The end check rejects trailing text such as "12a"; the error code covers empty text and
        // values out of range.
        if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    } else if (!StringUtils::TryParse(text, number)) {
        return std::nullopt;
    }
    return number;
}

template <class Number>
std::optional<Number> ParseNumberOrLog(std::string_view text) {
    const auto number = ParseNumber<Number>(text);
    if (!number) Log::Error("\"{}\" is not a number", text);
    return number;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);
template std::optional<int> ParseNumberOrLog(std::string_view);
template std::optional<float> ParseNumberOrLog(std::string_view);

void SetCaption(const Button& button, std::string text) {
    Ref(button.node().FindInChildren<Label>())->setText(std::move(text));
}

std::string LevelCaption(int number, std::string levelName) {
    constexpr std::string_view prefix = "Level_";
    // The search resumes at the same place, as erasing moves the rest of the name there. With
    // number 3, "Level_Level_bear" becomes "Level_bear", then "bear", and the result is "3. bear".
    for (size_t at = levelName.find(prefix); at != levelName.npos;
         at = levelName.find(prefix, at)) {
        levelName.erase(at, prefix.size());
    }
    return fmt::format("{0}. {1}", number, levelName);
}

}  // namespace VelmarTools::DebugTools
