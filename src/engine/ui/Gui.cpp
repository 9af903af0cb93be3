/*
 * Lets code describe controls by plain function calls while real nodes live on between frames.
 * `Describe` points `cursor` at a container and runs the calls; `Next` matches each call with the
 * child in the same place and reuses it if the kind agrees. Children left over at the end are
 * destroyed. Clicks and typing happen between descriptions, so they wait in the nodes until the
 * next call picks them up.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Log.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

constexpr Vec2 controlSize{200, 80};
constexpr float spacing = 8;
constexpr Color faceColor = Color::FromHex(0x55506A);
constexpr Color selectedColor = Color::FromHex(0x3D9BE6);

/// What a control remembers from one frame to the next.
struct Memory : Component {
    // Set by the button's event and cleared by the `ShowButton` call that reports it.
    bool clicked = false;
    std::string text;
};

/// The container being described, and how many of its children have been.
struct Cursor {
    Node& container;
    std::size_t used = 0;

    // The loop waits for the child count to fall, so the nodes have to be destroyed at once and
    // not later.
    void DropUnused() const {
        while (container.children().size() > used) DestroyNow(*container.children().back());
    }
};
Cursor* cursor = nullptr;

void Describe(Node& container, const Action& contents) {
    Cursor inner{container};
    Cursor* outer = std::exchange(cursor, &inner);
    // An exception must not get past this call, or `cursor` would be left pointing at the dead
    // `inner`.
    Guarded(contents);
    cursor = outer;
    inner.DropUnused();
}

void Arrange(LinearLayout& layout) {
    layout.spacing = spacing;
    layout.alignment = Alignment::TopLeft;
    layout.controlWidth = layout.controlHeight = true;
}

/// Last frame's control in this place when it was of this kind, or else a new one.
Node& Next(const std::string& kind, float width, Node& (*build)(Node& parent)) {
    if (!cursor) throw std::logic_error("Gui controls can only be described by a GuiPanel");
    const auto& controls = cursor->container.children();
    // The node's name holds its kind. If last frame had Button, Edit, Button and this one
    // describes two buttons, the second call meets the Edit, drops it and what follows, and builds
    // a new button.
    if (cursor->used == controls.size() || controls[cursor->used]->name != kind) {
        cursor->DropUnused();
        build(cursor->container).name = kind;
    }
    Node& control = *controls[cursor->used++];
    auto& size = control.GetOrAdd<LayoutElement>();
    // A width of -1 gives a preferred width of 0 and a flexible share of 1; a width of 200 gives
    // 200 and no share.
    const Vec2 preferred{std::max(width, 0.f), controlSize.y};
    size.flexibleSize = {width < 0 ? 1 : 0, 0};
    if (std::exchange(size.preferredSize, preferred) != preferred) MarkLayoutDirty(control);
    return control;
}

Node& BuildButton(Node& parent) {
    Node& node = CreateUi<Image>(parent, "", controlSize).node();
    CreateUi<Label>(node, "Caption").rectTransform().Stretch();
    auto& memory = node.Add<Memory>();
    node.Add<Button>().onClick.Subscribe(memory, [&memory] { memory.clicked = true; });
    return node;
}

bool ShowButton(const std::string& caption, float width, Color color) {
    Node& node = Next("Button", width, BuildButton);
    node.Get<Image>().color = color;
    node.FindInChildren<Label>()->setText(caption);
    // Reading the click also clears it, so it is reported once.
    return std::exchange(node.Get<Memory>().clicked, false);
}

}  // namespace

void GuiPanel::OnCreate() {
    Arrange(node().GetOrAdd<ColumnLayout>());
}

void GuiPanel::OnFrame() {
    Describe(node(), [this] { onGui.Raise(); });
}

void Gui::Text(const std::string& text) {
    const auto build = [](Node& parent) -> Node& { return CreateUi<Label>(parent, "").node(); };
    Next("Text", -1, build).Get<Label>().setText(text);
}

bool Gui::Pressed(const std::string& caption, float width) {
    return ShowButton(caption, width, faceColor);
}

int Gui::Choice(int selected, std::span<const std::string> captions, float width) {
    int chosen = selected;
    const auto buttons = [&] {
        // Goes on after a clicked button, because a button that is not described would be
        // destroyed.
        for (int i = 0; i < std::ssize(captions); ++i) {
            if (ShowButton(captions[i], -1, i == selected ? selectedColor : faceColor)) chosen = i;
        }
    };
    // `Row` runs the lambda before it returns, so `chosen` is settled by the next line.
    Row(buttons, width);
    return chosen;
}

std::string Gui::Edit(const std::string& text, float width) {
    const auto build = [](Node& parent) -> Node& {
        return TextField::Create(parent, "", controlSize).node();
    };
    Node& node = Next("Edit", width, build);
    auto& field = node.Get<TextField>();
    std::string& lastShown = node.GetOrAdd<Memory>().text;
    // While the field still holds what was last returned, the player has typed nothing and the
    // caller's text is shown. If "ab" was returned and the field now says "abc", the typing wins
    // and is returned; a caller that ignores it and passes "ab" again gets the field reset in the
    // next frame.
    if (field.text() == lastShown) field.setText(text);
    return lastShown = field.text();
}

void Gui::Row(const Action& contents, float width) {
    const auto build = [](Node& parent) -> Node& {
        Node& row = CreateRect(parent, "").node();
        Arrange(row.Add<RowLayout>());
        return row;
    };
    // The row gets a cursor of its own, so its contents take one place in the outer container.
    Describe(Next("Row", width, build), contents);
}

}  // namespace Engine
