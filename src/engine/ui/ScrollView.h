#pragma once

#include <string>

#include "engine/ui/Pointer.h"

namespace Engine {

/// Moves `content`, a child, behind its own rectangle. A drag that starts on a button scrolls,
/// and does not click it.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;  // Can be pulled past its ends, and springs back.
    bool inertia = true;
    float wheelStep = 140;  // Units a notch.
    /// Raised with the normalised position in every frame in which the content has moved.
    Event<Vec2> onScrolled;

    /// Makes a clipped view that covers `parent`. Its content starts at the top or left, spans the
    /// view across the axis, and takes its length from a layout group that is added to it.
    static ScrollView& Create(Node& parent, std::string name, Axis axis = Axis::Vertical);

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Axis axis, float position);
    void StopMovement() { velocity_ = {0, 0}; }

    void OnDragMayBegin() override { StopMovement(); }
    bool TakesDrag(const PointerEvent& event) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// The content's anchored positions at normalised positions 1 and 0.
    struct Travel {
        float low = 0, high = 0;
    };

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    Travel travel(Axis axis) const;
    float Glide(Axis axis, float position, float seconds);

    bool dragging_ = false;
    Vec2 grabPoint_{0, 0};
    Vec2 grabbedPosition_{0, 0};
    Vec2 lastPosition_{0, 0};
    Vec2 velocity_{0, 0};
};

}  // namespace Engine
