#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace Engine {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// clang-format off
enum class Alignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight
};
// clang-format on

/// Places its node's active children, from the left and from the top.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    /// Where the children go when they leave room.
    Alignment alignment = Alignment::Center;

    /// Marks the layout dirty when its children are no longer those that it placed.
    void NoticeChildren();

protected:
    std::vector<RectTransform*> items() const;
    float paddingAlong(Axis axis) const;
    float roomAlong(Axis axis) const;
    /// How far from the left or top edge something of this length starts.
    float StartOf(Axis axis, float length) const;
    static void PlaceItem(RectTransform& item, Axis axis, float start, float length);

private:
    std::vector<Handle> noticed_;
};

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Children get the length that they ask for (see `LayoutElement`) in place of their own.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Children share all the room; those whose length is not controlled sit inside their share.
    bool expandWidth = false;
    bool expandHeight = false;

    LayoutWish Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : direction_(direction) {}

private:
    bool Controls(Axis axis) const;
    LayoutWish WishOf(const RectTransform& item, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction_;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(Axis::Horizontal) {}
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(Axis::Vertical) {}
};

/// Equal cells, filled row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  // 0 for as many as fit.

    LayoutWish Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int ColumnsFor(int itemCount) const;
    float LengthOf(Axis axis, int itemCount) const;
};

}  // namespace Engine
