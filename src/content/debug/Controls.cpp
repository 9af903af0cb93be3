/*
 * Builds the plain widgets of the debug panel from the engine's UI parts. Stack and Line make
 * layout groups that read the LayoutElement of their children, and the controls give themselves
 * one through Share: one line high, with an equal part of the width. FixWidth and FixHeight then
 * override one axis, so they must come after the control is built. Round and Letter give the
 * controls their common look.
 */
#include "content/debug/Controls.h"

#include "engine/render/Sprite.h"
#include "toolkit/UI/widgets/TabView.h"

namespace Brova::Content::Debug {

namespace {

constexpr float boxSize = 60;

LayoutElement& Share(Node& piece) {
    auto& element = piece.GetOrAdd<LayoutElement>();
    element.minSize = element.preferredSize = {0, lineHeight};
    element.flexibleSize = {1, 0};
    return element;
}

Image& Round(Image& image, Color color) {
    image.sprite = LoadSprite("ui/controls/rounded");
    image.patternScale = 0.5f;
    image.color = color;
    return image;
}

// Rich text is off, so that angle brackets in a name show as typed instead of being read as tags.
void Letter(Label& label, Color color) {
    label.color = color;
    label.style.size = 36;
    label.style.minSize = 22;
    label.style.wrap = label.style.richText = false;
}

}  // namespace

Node& Stack(Node& parent, std::string name, float spacing) {
    auto& column = CreateUi<ColumnLayout>(parent, std::move(name));
    column.spacing = spacing;
    column.alignment = Alignment::TopLeft;
    column.controlWidth = column.controlHeight = column.expandWidth = true;
    return column.node();
}

Node& Line(Node& parent, std::string name) {
    auto& row = CreateUi<RowLayout>(parent, std::move(name));
    row.spacing = gap;
    row.alignment = Alignment::Left;
    row.controlWidth = row.controlHeight = true;
    return row.node();
}

// Stretch fills a parent that has no layout group; the flexible size claims the spare room in one
// that has.
Node& Remainder(Node& parent, std::string name) {
    Node& node = CreateRect(parent, std::move(name)).Stretch().node();
    node.Add<LayoutElement>().flexibleSize = {1, 1};
    return node;
}

// Returns the inner list, where the items belong, not the node that bears `name`. To hide or
// resize a page, take the outer node.
Node& Page(Node& parent, std::string name) {
    auto& view = ScrollView::Create(Remainder(parent, std::move(name)), "View");
    auto& column = view.content->node().Add<ColumnLayout>();
    column.controlWidth = column.controlHeight = column.expandWidth = true;
    return Stack(column.node(), "List");
}

void FixWidth(Node& piece, float width) {
    auto& element = piece.GetOrAdd<LayoutElement>();
    element.minSize.x = element.preferredSize.x = width;
    // Without this the piece would still take a part of the spare width.
    element.flexibleSize.x = 0;
}

void FixHeight(Node& piece, float height) {
    auto& element = piece.GetOrAdd<LayoutElement>();
    element.minSize.y = element.preferredSize.y = height;
    element.flexibleSize.y = 0;
}

Label& Text(Node& parent, std::string text, float size, Color color) {
    auto& label = CreateUi<Label>(parent, "Text");
    label.color = color;
    label.style.size = size;
    label.style.align = TextAlign::Left;
    label.style.richText = false;
    label.setText(std::move(text));
    LayoutElement& element = Share(label.node());
    // Takes back the fixed 80 units from Share, so that the height follows the wrapped text.
    element.minSize.y = element.preferredSize.y = -1;
    return label;
}

// Starts from Text and then overrides it: Letter stops the wrapping and lets the size shrink from
// 36 to 22, and the second Share puts back the height of one line that Text had dropped.
Label& Name(Node& parent, std::string text) {
    Label& label = Text(parent, std::move(text));
    Letter(label, chalk);
    Share(label.node());
    return label;
}

Label& Heading(Node& parent, std::string text) {
    Label& label = Text(parent, std::move(text), 34, accent);
    label.margin.y = 22;
    return label;
}

// The text is copied into the node's name first and moved into the label last; the other way round
// the name would be empty. The white face lets a caller tint it, as TabButton does.
Button& PushButton(Node& parent, std::string text) {
    Node& node = Round(CreateUi<Image>(parent, text), Color::white).node();
    Share(node);
    auto& label = CreateUi<Label>(node, "Text");
    label.rectTransform().Stretch({gap, 0}, {gap, 0});
    Letter(label, ink);
    label.setText(std::move(text));
    auto& button = node.Add<Button>();
    button.pressedScale = 0.97f;
    return button;
}

Button& TabButton(Node& parent) {
    Button& button = PushButton(parent, "Tab");
    constexpr Color face = Color::FromHex(0xC4B5E3);
    button.node().Get<Image>().color = face;
    // The tint is multiplied into the face, so accent / face comes out as the accent. For red that
    // is 255 / 196, about 1.3; a tint cut off at 1 would miss the colour.
    button.disabledTint = {accent.r / face.r, accent.g / face.g, accent.b / face.b, 1};
    FixHeight(button.node(), 72);
    return button;
}

// Makes the empty rows; the buttons come later, from the tab view's owner.
VelmarTools::UI::TabView& TabStrip(Node& parent, int lines) {
    Node& strip = Stack(parent, "Tabs", 8);
    auto& tabs = strip.Add<VelmarTools::UI::TabView>();
    for (int i = 0; i < lines; ++i) {
        tabs.tabButtonLines.emplace_back(Line(strip).Get<RowLayout>());
        tabs.tabButtonLines.back()->spacing = 8;
    }
    return tabs;
}

// The toggle and the hit area sit on the line, not on the box, and so the whole line reacts. Add
// whatever belongs to the left of the box first, as the row keeps the order of its children.
Toggle& CheckBox(Node& line) {
    Node& box = Round(CreateUi<Image>(line, "Box"), Color::white).node();
    FixWidth(box, boxSize);
    FixHeight(box, boxSize);
    auto& tick = CreateUi<Image>(box, "Tick", Vec2(boxSize - 8));
    tick.sprite = LoadSprite("ui/icons/tick");
    tick.color = Color::FromHex(0x27781F);
    line.Add<HitArea>();
    auto& toggle = line.Add<Toggle>();
    toggle.checkmark = tick.node();
    return toggle;
}

Toggle& Switch(Node& parent, std::string text) {
    Node& line = Line(parent, text);
    Name(line, std::move(text));
    return CheckBox(line);
}

TextField& Field(Node& parent, std::string name, std::string hint) {
    auto& field = TextField::Create(parent, std::move(name), {100, lineHeight});
    Round(field.node().Get<Image>(), Color::FromHex(0x120C1D));
    Share(field.node());
    field.label->color = chalk;
    field.label->style.size = 36;
    // Without a hint `placeholder` stays unset.
    if (hint.empty()) return field;
    Label& placeholder = Name(field.node(), std::move(hint));
    // Must follow Name, which sets the full chalk colour.
    placeholder.color = dimChalk.WithAlpha(0.6f);
    placeholder.rectTransform().Stretch({16, 0}, {16, 0});
    field.placeholder = placeholder.node();
    return field;
}

// Both halves go through Share, so the name and the drop-down get the same width.
Dropdown& Choice(Node& parent, std::string text) {
    Node& line = Line(parent);
    Name(line, text);
    auto& dropdown = Dropdown::Create(line, text + " choice", {100, lineHeight});
    Round(dropdown.node().Get<Image>(), Color::white);
    Share(dropdown.node());
    Letter(*dropdown.caption, ink);
    return dropdown;
}

Image& Plate(Node& parent, Color color) {
    Image& plate = Round(CreateUi<Image>(parent, "Plate"), color);
    plate.rectTransform().Stretch();
    // Keeps a row or column from giving the plate a place of its own, which would push the
    // controls aside.
    plate.node().Add<LayoutElement>().setIgnoreLayout(true);
    return plate;
}

}  // namespace Brova::Content::Debug
