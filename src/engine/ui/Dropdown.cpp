/*
 * Keeps one chosen index into a list of texts and shows it in a caption. A click builds the list
 * as a canvas of its own, with a backdrop, a scroll view and one button row per option, and
 * `popup_` holds that canvas while it is open. Picking a row closes the list and then goes through
 * `setValue`, which clamps the index and raises the event on a real change. New options and
 * disabling close the list too, so its rows match `options_` for as long as it stands.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/render/Batcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

constexpr float textInset = 16;
constexpr float arrowRoom = 56;
constexpr Color backdropColor{0, 0, 0, 0.25f};

Label& AddLineOfText(Node& parent, float rightInset) {
    auto& label = CreateUi<Label>(parent, "Text");
    label.rectTransform().Stretch({textInset, 0}, {rightInset, 0});
    label.color = Color::black;
    label.style.align = TextAlign::Left;
    label.style.wrap = false;
    label.style.minSize = 20;
    return label;
}

/// The box of a rectangle on the screen, in an overlay's units from its bottom left.
Rect OverlayBox(const RectTransform& rect) {
    // The canvas is dereferenced without a check, so the caller must know that there is one;
    // `Open` tests for it first.
    const Canvas& canvas = *Canvas::Above(rect.node());
    const auto corners = rect.worldCorners();
    const Vec2 a = canvas.WorldToScreen(corners[0]) / Canvas::overlayScale();
    const Vec2 b = canvas.WorldToScreen(corners[2]) / Canvas::overlayScale();
    // The minimum and maximum of two opposite corners give a proper box even when the control is
    // mirrored or turned.
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

}  // namespace

Dropdown& Dropdown::Create(Node& parent, std::string name, Vec2 size) {
    Node& node = CreateUi<Image>(parent, std::move(name), size).node();
    auto& dropdown = node.Add<Dropdown>();
    dropdown.caption = AddLineOfText(node, arrowRoom);
    return dropdown;
}

void Dropdown::setOptions(std::vector<std::string> options) {
    // The rows of an open list carry indices into the old options, so it must go before they are
    // replaced.
    Close();
    options_ = std::move(options);
    // Clamps the old index again: 5 becomes 2 among three options, and 0 when the new list is
    // empty.
    SetValueWithoutNotify(value_);
}

void Dropdown::setValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    // Compares after clamping, so asking for index 9 while the last of three options is chosen
    // raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The order of the two limits matters: with no options the upper one is -1, and the outer
    // `max` still lifts the result to 0.
    value_ = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    if (caption) caption->setText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Open() {
    if (isOpen() || options_.empty() || !isRunning() || !Canvas::Above(node())) return;
    auto& canvas = Canvas::Create("Dropdown List", std::numeric_limits<int>::max());
    popup_ = canvas.node();
    auto& backdrop = CreateUi<Image>(*popup_, "Backdrop");
    backdrop.rectTransform().Stretch();
    backdrop.color = backdropColor;
    // A click beside the list lands on the backdrop, which covers the popup's canvas, and closes
    // it.
    backdrop.node().Add<PointerTrigger>().onPointerClick.Subscribe(
        *this, [this](const PointerEvent&) { Close(); });

    // The list hangs below the control, or stands above it where there is more room.
    const Rect box = OverlayBox(rectTransform());
    const int count = static_cast<int>(options_.size());
    const float wanted = box.height * static_cast<float>(std::min(count, maxShownOptions));
    const float roomAbove = canvas.rectTransform().size().y - box.max().y;
    // With the control's bottom at 300, a height of 80 and five options, 400 is wanted. If 700 is
    // free above, 300 is less than 400 and the list stands above at full height, its middle at 380
    // + 200 = 580. If 200 is free above, it hangs below, is cut to 300 and scrolls.
    const bool hangs = box.y >= std::min(wanted, roomAbove);
    const float height = std::min(wanted, hangs ? box.y : roomAbove);
    const float middle = hangs ? box.y - height / 2 : box.max().y + height / 2;

    auto& view = ScrollView::Create(*popup_, "Options");
    view.rectTransform().Place({0, 0}, {box.center().x, middle}, {box.width, height});
    view.elastic = false;
    Node& list = view.content->node();
    list.Add<ColumnLayout>();
    for (int index = 0; index < count; ++index) AddOptionRow(list, index, box.size());
    // A position of 1 is the top, so the index is turned round: option 1 of five gives 1 - 0.25 =
    // 0.75, and the last gives 0.
    view.setNormalizedPosition(Axis::Vertical, 1 - InverseLerp(0, count - 1, value_));
}

void Dropdown::Close() {
    // `popup_` is emptied before the canvas is destroyed, so the drop-down already counts as
    // closed during that call. Without a popup this does nothing.
    if (popup_) Destroy(*std::exchange(popup_, nullptr));
}

void Dropdown::Draw(Batcher& batcher, const Color& tint) {
    const Rect area = rectTransform().rect();
    // The middle of the strip that the caption leaves free at the right, 28 units from the edge.
    const Vec3 middle{area.max().x - arrowRoom / 2, area.center().y, 0};
    const Pixel ink = Pixel::From((caption ? caption->color : Color::black) * tint);
    const std::array<Vertex, 3> arrow{{{middle + Vec3(-14, 8, 0), {0, 0}, ink},
                                       {middle + Vec3(0, -10, 0), {0, 0}, ink},
                                       {middle + Vec3(14, 8, 0), {0, 0}, ink}}};
    batcher.DrawTriangles(arrow, std::array<uint32_t, 3>{0, 1, 2});
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Open();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The popup is on a canvas of its own and not below this node, so it has to be closed
    // explicitly.
    Close();
}

void Dropdown::AddOptionRow(Node& list, int index, Vec2 size) {
    auto& face = CreateUi<Image>(list, "Option", size);
    face.color = index == value_ ? chosenColor : listColor;
    Label& label = AddLineOfText(face.node(), textInset);
    // Replaces the whole style that `AddLineOfText` has set, alignment and wrapping included, so
    // that rows are lettered like the caption.
    if (caption) {
        label.style = caption->style;
        label.paint = caption->paint;
        label.color = caption->color;
    }
    label.setText(options_[index]);

    auto& button = face.node().Add<Button>();
    button.pressedScale = 1;
    button.onClick.Subscribe(*this, [this, index] {
        // Closing comes first, so that a listener of `onValueChanged` finds the list shut and can
        // open it again or set new options.
        Close();
        setValue(index);
    });
}

}  // namespace Engine
