#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Engine {

struct Keystroke;

enum class TextContent { Any, Integer, Decimal, Password };

/// One line of text that the player types. A press gives it the focus; Enter, Escape or a press
/// elsewhere ends the editing.
class TextField : public Selectable {
public:
    TextField() { pressedTint = {1, 1, 1, 1}; }

    /// A child that shows the text. The field slides it sideways to keep the caret in sight.
    Ref<Label> label;
    /// Active while the text is empty.
    Ref<Node> placeholder;
    /// Limits what can be typed or pasted, not what code may set.
    TextContent content = TextContent::Any;
    int characterLimit = 0;  // 0 for none.

    /// Raised by every change, also one from code.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    /// Makes a field with its label, on a plain white image.
    static TextField& Create(Node& parent, std::string name, Vec2 size);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    bool isFocused() const { return focused_; }
    void Focus();
    void EndEdit();

    void ChangeLook(UiLook& look) const override;
    void Draw(Batcher& batcher, const Color& tint) override;
    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Apply(const Keystroke& keystroke);
    void Insert(std::string_view typed);
    void Erase(size_t from, size_t to);
    void MoveCaret(size_t offset);
    size_t shownCaret() const;
    void UpdateLabel();

    std::string text_;
    std::string textAtFocus_;
    size_t caret_ = 0;  // A byte offset.
    bool focused_ = false;
    float slide_ = 0;
    float blinkStart_ = 0;
};

}  // namespace Engine
