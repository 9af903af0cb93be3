/*
 * Edits one line of UTF-8 text and shows it through a child label. While the field has the focus,
 * OnFrame feeds each keystroke to Apply, which inserts, erases, moves the caret or ends the
 * editing. Changes to the text or caret pass through MoveCaret, which clamps the caret, restarts
 * its blinking and refreshes the label. The caret is a byte offset, so steps go from one character
 * start to the next. One field at a time holds the focus, through a variable that all fields
 * share.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Batcher.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

constexpr float caretWidth = 4;
constexpr float blinkPeriod = 1;

Ref<TextField> focusedField;

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx. In a two-byte character such as C3 A9, only
    // C3 counts as a start.
    return (byte & 0xC0) != 0x80;
}

size_t CountCharacters(std::string_view text) {
    return std::ranges::count_if(text, StartsCharacter);
}

size_t NextCharacter(std::string_view text, size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && !StartsCharacter(text[offset])) ++offset;
    return offset;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && !StartsCharacter(text[offset])) --offset;
    return offset;
}

/// Whether the text is such a content, or the beginning of one.
bool CanBecome(TextContent content, std::string_view text) {
    if (content != TextContent::Integer && content != TextContent::Decimal) return true;
    if (text.starts_with('-')) text.remove_prefix(1);
    const auto digits = std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; });
    const bool hasPoint = content == TextContent::Decimal && text.find_first_of(".,") != text.npos;
    // "1.2" as a Decimal has 2 digits and a point, which makes its length of 3; "1.2.3" gives 4
    // against 5 and fails. Empty text and a lone minus pass, so that a number can be begun.
    return digits + hasPoint == std::ssize(text);
}

}  // namespace

TextField& TextField::Create(Node& parent, std::string name, Vec2 size) {
    Node& node = CreateUi<Image>(parent, std::move(name), size).node();
    auto& label = CreateUi<Label>(node, "Text");
    label.rectTransform().Stretch({16, 0}, {16, 0});
    label.color = Color::black;
    label.style.align = TextAlign::Left;
    auto& field = node.Add<TextField>();
    field.label = label;
    return field;
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MoveCaret(text_.size());
    onValueChanged.Raise(std::string(text_));
}

void TextField::Focus() {
    if (focused_ || !isRunning() || !IsInteractable()) return;
    // The old field has to finish first, since its EndEdit clears the shared focus that is set
    // below.
    if (focusedField) focusedField->EndEdit();
    focusedField = this;
    focused_ = true;
    textAtFocus_ = text_;
    Input::setTextFocus(this);
    MoveCaret(text_.size());
}

void TextField::EndEdit() {
    // Leaves at once when the field has no focus, so onEndEdit is raised once for each focus, even
    // if a listener calls EndEdit again or disables the field.
    if (!std::exchange(focused_, false)) return;
    focusedField = nullptr;
    Input::setTextFocus(nullptr);
    // With focused_ already false, this also slides the label back to the start of the text.
    MoveCaret(0);
    // Listeners get a copy, which stays the same when one of them sets the text.
    onEndEdit.Raise(std::string(text_));
}

void TextField::ChangeLook(UiLook& look) const {
    Selectable::ChangeLook(look);
    look.clipsChildren = true;
}

void TextField::Draw(Batcher& batcher, const Color& tint) {
    // The caret shows for the first half of each period. MoveCaret restarts the period, so it is
    // visible right after a key.
    const bool blinkedOff = Repeat(Time::realTime() - blinkStart_, blinkPeriod) > blinkPeriod / 2;
    if (!focused_ || !label || blinkedOff) return;
    const Rect caret = label->layout().Caret(shownCaret());
    const Vec2 corner = label->textBox().min() + caret.min();
    batcher.SetTransform(label->node().localToWorld());
    batcher.DrawRect({corner.x - caretWidth / 2, corner.y, caretWidth, caret.height},
                     label->color * tint);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    size_t offset = text_.size();
    // A password's label holds one star for each character, so an offset in it is no byte offset
    // in the text. A press there puts the caret at the end.
    if (label && content != TextContent::Password) {
        const Vec2 point = label->rectTransform().ScreenToLocal(event.position);
        // Found before Focus(), which moves the caret to the end and may slide the label away from
        // under the pointer.
        offset = label->layout().OffsetAt(point - label->textBox().min());
    }
    Focus();
    if (focused_) MoveCaret(offset);
}

void TextField::OnEnable() {
    UpdateLabel();
}

void TextField::OnFrame() {
    if (!focused_) return;
    for (const Keystroke& keystroke : Input::keystrokes()) {
        // Asked again for each keystroke, because Enter, Escape or a listener may have ended the
        // editing earlier in this loop.
        if (focused_) Apply(keystroke);
    }
    const bool pressedElsewhere =
        Input::pointerPressed() && EventSystem::PressTargetAt(Input::pointerPosition()) != &node();
    if (pressedElsewhere || !IsInteractable()) EndEdit();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void TextField::Apply(const Keystroke& keystroke) {
    switch (keystroke.key) {
        case Key::None: return Insert(keystroke.text);
        case Key::Left: return MoveCaret(PreviousCharacter(text_, caret_));
        case Key::Right: return MoveCaret(NextCharacter(text_, caret_));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text_.size());
        case Key::Backspace: return Erase(PreviousCharacter(text_, caret_), caret_);
        case Key::Delete: return Erase(caret_, NextCharacter(text_, caret_));
        case Key::Enter: return EndEdit();
        // Restored before the end, so onEndEdit reports the text from before the editing.
        case Key::Escape: setText(textAtFocus_); return EndEdit();
        case Key::V:
            if (keystroke.control) Insert(Device::clipboard());
            return;
        default: return;
    }
}

void TextField::Insert(std::string_view typed) {
    std::string edited = text_;
    size_t caret = caret_;
    auto length = static_cast<int>(CountCharacters(edited));
    // Characters are tried one by one, and those that don't fit are left out. Pasting "1a-2"
    // behind "5" in an Integer field gives "512".
    for (size_t at = 0; at < typed.size(); at = NextCharacter(typed, at)) {
        if (characterLimit > 0 && length >= characterLimit) break;
        const auto character = typed.substr(at, NextCharacter(typed, at) - at);
        // Drops control characters, line breaks among them, which keeps the text on one line.
        if (static_cast<unsigned char>(character[0]) < ' ') continue;
        edited.insert(caret, character);
        if (CanBecome(content, edited)) {
            caret += character.size();
            ++length;
        } else {
            edited.erase(caret, character.size());
        }
    }
    if (edited == text_) return;
    text_ = edited;
    MoveCaret(caret);
    onValueChanged.Raise(edited);
}

void TextField::Erase(size_t from, size_t to) {
    // True for Backspace at the start and Delete at the end, where nothing changes and no event is
    // due.
    if (from == to) return;
    text_.erase(from, to - from);
    MoveCaret(from);
    onValueChanged.Raise(std::string(text_));
}

void TextField::MoveCaret(size_t offset) {
    caret_ = std::min(offset, text_.size());
    blinkStart_ = Time::realTime();
    UpdateLabel();
}

size_t TextField::shownCaret() const {
    if (content != TextContent::Password) return caret_;
    return CountCharacters(std::string_view(text_).substr(0, caret_));
}

void TextField::UpdateLabel() {
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;
    label->style.wrap = label->style.richText = false;
    const bool hidden = content == TextContent::Password;
    label->setText(hidden ? std::string(CountCharacters(text_), '*') : text_);

    float slide = 0;
    const float room = label->textBox().width;
    if (focused_ && room > 0 && label->layout().size().x > room) {
        const float caretX = label->layout().Caret(shownCaret()).x;
        // Keeps the caret between the box's left and right edges with the least movement. With a
        // room of 200 and the caret at 350, a slide of 0 becomes 150; moving the caret back to 100
        // then makes it 100.
        slide = std::clamp(slide_, caretX - room, caretX);
    }
    RectTransform& rect = label->rectTransform();
    // Only the difference is applied, so the label keeps the position it was given apart from the
    // slide.
    rect.setAnchoredPosition(rect.anchoredPosition() + Vec2(slide_ - slide, 0));
    slide_ = slide;
}

}  // namespace Engine
