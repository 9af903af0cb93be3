#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Positions are screen pixels.
struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};  // Since the previous frame.
};

/// Components derive from the handlers below. An event goes to the nearest node, from the graphic
/// under the pointer upwards, that has an enabled handler of its kind, and there to all of them.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag of something else takes the pointer away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the pointer went down and up on this node.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// The pointer went down on this node or anywhere below it.
    virtual void OnDragMayBegin() {}
    /// True starts the drag with the first pixel that the pointer moves.
    virtual bool dragsAtOnce() const { return false; }
    /// False leaves a drag that starts this way to the nodes above.
    virtual bool TakesDrag(const PointerEvent&) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(Vec2 notches) = 0;
};

/// Unlike the other events, these go to every node above the graphic.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Raises the pointer's doings as events. It takes drags only while somebody listens for them.
class PointerTrigger : public Component,
                       public PressHandler,
                       public DragHandler,
                       public HoverHandler {
public:
    using Signal = Event<const PointerEvent&>;

    Signal onPointerDown, onPointerUp, onPointerClick;
    Signal onPointerEnter, onPointerExit;
    Signal onDragBegin, onDrag, onDragEnd;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& event) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
};

}  // namespace Engine
