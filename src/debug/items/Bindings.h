#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "debug/Prelude.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Label;
class TextField;
class Toggle;
}  // namespace Engine

namespace VelmarTools::DebugTools {

struct ToggleSetup {
    Ref<Toggle> toggle;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

struct TextFieldSetup {
    Ref<TextField> input;
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};

/// Calls `action` with the toggle's state at once, and after each change for as long as it lives.
class ToggleBind : public Object {
public:
    ToggleBind(Toggle& toggle, std::function<void(bool)> action);

    bool isOn() const;

private:
    Ref<Toggle> toggle;
};

/// One of the two labels is set.
struct TextOrRichText {
    Ref<Label> _text;
    Ref<Label> _richText;

    explicit operator bool() const { return _text || _richText; }
    const std::string& text() const;
    void setText(std::string text) const;
};

/// For int, float and double. Nothing for a text that is no finite number of that type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// As `ParseNumber`, and it logs a failure.
template <class Number>
std::optional<Number> ParseNumberOrLog(std::string_view text);

/// The text of a button's first label.
void SetCaption(const Button& button, std::string text);

/// What a button that jumps to a level says, such as "3. bear".
std::string LevelCaption(int number, std::string levelName);

}  // namespace VelmarTools::DebugTools
