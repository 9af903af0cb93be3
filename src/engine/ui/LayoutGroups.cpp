/*
 * Chooses the children that take part in a layout and gives them sizes and positions counted from
 * the top left corner. The base class turns padding and alignment into start offsets and writes
 * the rectangles; the row, column and grid classes decide the lengths. Measure and Arrange share
 * the same helpers, so what a group asks of its parent or fitter agrees with how it places its
 * children.
 */
#include "engine/ui/LayoutGroups.h"

#include <algorithm>

namespace Engine {
namespace {

/// The share of spare room that goes to the left of, or above, what is aligned.
float ShareBefore(Alignment alignment, Axis axis) {
    // The enumerators run row by row, three to a row, and this arithmetic relies on that order.
    // Right is 5: 5 % 3 = 2 puts all spare width before it, and 5 / 3 = 1 puts half the spare
    // height above it.
    const int index = static_cast<int>(alignment);
    return 0.5f * static_cast<float>(axis == Axis::Horizontal ? index % 3 : index / 3);
}

}  // namespace

void LayoutGroup::NoticeChildren() {
    std::vector<Handle> current;
    for (const RectTransform* item : items()) current.push_back(item->handle());
    // The comparison includes order, so a reordered child marks the layout just as an added or
    // deactivated one does.
    if (std::exchange(noticed_, current) != current) MarkLayoutDirty(node());
}

std::vector<RectTransform*> LayoutGroup::items() const {
    std::vector<RectTransform*> found;
    for (const Node* child : node().children()) {
        if (!child->active() || child->isDoomed()) continue;
        // A disabled element is not found, so its wish to be ignored does not count.
        const auto* element = FindEnabled<LayoutElement>(*child);
        auto* rect = child->Find<RectTransform>();
        if (rect && !(element && element->ignoreLayout())) found.push_back(rect);
    }
    return found;
}

float LayoutGroup::paddingAlong(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::roomAlong(Axis axis) const {
    return Along(rectTransform().size(), axis) - paddingAlong(axis);
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    const float before = axis == Axis::Horizontal ? padding.left : padding.top;
    // With a width of 400, paddings of 20 and a centred length of 300, the start is 20 + (360 -
    // 300) * 0.5 = 50. A length greater than the room makes the spare part negative, and centred
    // content then sticks out equally beyond both ends of the room.
    return before + (roomAlong(axis) - length) * ShareBefore(alignment, axis);
}

void LayoutGroup::PlaceItem(RectTransform& item, Axis axis, float start, float length) {
    Vec2 size = item.size();
    Vec2 position = item.anchoredPosition();
    Along(size, axis) = length;
    if (axis == Axis::Horizontal) {
        position.x = start + length * item.pivot().x;
    } else {
        // Offsets count downwards while y runs upwards, and the position is the pivot's: start 10,
        // length 40 and pivot 0.5 give -30.
        position.y = -start - length * (1 - item.pivot().y);
    }
    // Both anchors move to the top left corner, so the size delta equals the size. The other axis
    // keeps its old numbers until its own pass corrects them.
    item.Place({0, 1}, position, size);
}

LayoutWish LinearLayout::Measure(Axis axis) const {
    const auto all = items();
    const bool along = axis == direction_;
    // Lengths add up along the direction and the largest counts across it. In a row, preferences
    // of 100 and 60 with spacing 10 and paddings of 5 come to 180.
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    LayoutWish total{0, 0, 0};
    for (const RectTransform* item : all) {
        const LayoutWish wish = WishOf(*item, axis);
        total = {join(total.min, wish.min), join(total.preferred, wish.preferred),
                 join(total.flexible, wish.flexible)};
    }
    // The check for an empty list also keeps the unsigned size() - 1 from wrapping round.
    const float gaps = along && !all.empty() ? spacing * static_cast<float>(all.size() - 1) : 0;
    const float fixed = gaps + paddingAlong(axis);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayout::Arrange(Axis axis) {
    axis == direction_ ? ArrangeAlong() : ArrangeAcross(axis);
}

bool LinearLayout::Controls(Axis axis) const {
    return axis == Axis::Horizontal ? controlWidth : controlHeight;
}

LayoutWish LinearLayout::WishOf(const RectTransform& item, Axis axis) const {
    const float own = Along(item.size(), axis);
    // An uncontrolled child reports its present length as both minimum and preference, so it is
    // neither squeezed nor stretched.
    LayoutWish wish = Controls(axis) ? MeasureNode(item.node(), axis) : LayoutWish{own, own, 0};
    const bool expands = axis == Axis::Horizontal ? expandWidth : expandHeight;
    if (expands) wish.flexible = std::max(wish.flexible, 1.f);
    return wish;
}

void LinearLayout::ArrangeAlong() {
    const Axis axis = direction_;
    const LayoutWish total = Measure(axis);
    const float length = Along(rectTransform().size(), axis);
    // The same fraction between minimum and preference goes to each child. With totals of 100 and
    // 200 and a length of 150 it is 0.5, so a child asking for 50 to 100 gets 75.
    const float granted = InverseLerp(total.min, total.preferred, length);
    const float spare = std::max(length - total.preferred, 0.f);
    // Room beyond the preferences is split by weight: 60 spare units at weights 1 and 2 become 20
    // and 40. With no weights it stays free, and StartOf aligns the run as a whole.
    const float perFlexible = total.flexible > 0 ? spare / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, granted) + perFlexible * total.flexible;

    float start = StartOf(axis, used - paddingAlong(axis));
    for (RectTransform* item : items()) {
        const LayoutWish wish = WishOf(*item, axis);
        const float cell = Lerp(wish.min, wish.preferred, granted) + perFlexible * wish.flexible;
        const float own = Controls(axis) ? cell : wish.preferred;
        // An uncontrolled child is aligned inside its cell: 60 units centred in a cell of 100
        // start 20 further on.
        PlaceItem(*item, axis, start + (cell - own) * ShareBefore(alignment, axis), own);
        start += cell + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const float room = roomAlong(axis);
    for (RectTransform* item : items()) {
        const LayoutWish wish = WishOf(*item, axis);
        const bool fills = Controls(axis) && wish.flexible > 0;
        // The minimum wins even over the room: with a room of 100, a minimum of 120 gives 120 and
        // overflows.
        const float length = std::max(wish.min, fills ? room : std::min(room, wish.preferred));
        PlaceItem(*item, axis, StartOf(axis, length), length);
    }
}

LayoutWish GridLayout::Measure(Axis axis) const {
    const float length = LengthOf(axis, static_cast<int>(items().size())) + paddingAlong(axis);
    // With a free column count the grid can shrink to a single column, so its minimum width is one
    // cell.
    const bool canNarrow = axis == Axis::Horizontal && columns <= 0;
    return {canNarrow ? cellSize.x + paddingAlong(axis) : length, length, 0};
}

void GridLayout::Arrange(Axis axis) {
    const auto all = items();
    const int count = static_cast<int>(all.size());
    const int perRow = ColumnsFor(count);
    const float start = StartOf(axis, LengthOf(axis, count));
    const float pitch = Along(cellSize + spacing, axis);
    for (int i = 0; i < count; ++i) {
        const int cell = axis == Axis::Horizontal ? i % perRow : i / perRow;
        PlaceItem(*all[i], axis, start + pitch * static_cast<float>(cell), Along(cellSize, axis));
    }
}

int GridLayout::ColumnsFor(int itemCount) const {
    if (columns > 0) return columns;
    // A row of n cells has n - 1 gaps, so one more gap is added before dividing: room 320, cells
    // of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps a rounding error from
    // costing a column.
    const float room = roomAlong(Axis::Horizontal) + spacing.x + 0.001f;
    // At least one column keeps the divisions by the row length valid; no more columns than items
    // lets a short row be aligned by its real width.
    return std::clamp(FloorToInt(room / (cellSize.x + spacing.x)), 1, std::max(itemCount, 1));
}

float GridLayout::LengthOf(Axis axis, int itemCount) const {
    if (itemCount == 0) return 0;
    const int perRow = ColumnsFor(itemCount);
    // Rounds up, so 7 items at 3 per row take 3 rows.
    const int cells = axis == Axis::Horizontal ? perRow : (itemCount + perRow - 1) / perRow;
    return Along((cellSize + spacing) * static_cast<float>(cells) - spacing, axis);
}

}  // namespace Engine
