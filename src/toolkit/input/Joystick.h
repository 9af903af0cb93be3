#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace VelmarTools {

/// A thumb stick. A drag on its rectangle steers it, and so do the arrow keys and W, A, S and D.
class Joystick : public BehaviourHasInstance<Joystick>, public DragHandler {
public:
    /// Otherwise the base jumps under the pointer, and is hidden while idle.
    bool isFixed = false;
    float maxDistance = 100;         ///< How far the knob moves, in the rectangle's units.
    Ref<RectTransform> originView;   ///< The base.
    Ref<RectTransform> pointerView;  ///< The knob.
    bool keyboard = true;

    /// Gives the pointer's movement on the screen. Keys raise neither event.
    Event<Vec2> Dragged;
    Event<> DragEnded;

    /// The deflection, no longer than 1.
    Vec2 dragDir() const { return dragDir_; }
    /// 0 is up, and it grows counter-clockwise.
    float angle() const { return angle_; }
    bool isMoving() const { return touchId != noTouchId; }
    /// Lets go of the stick, whatever the value.
    void setIsMoving(bool) { setTouchId(noTouchId); }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// Moves the base under the pointer, so that the drag goes on from no deflection.
    void ResetDrag();

    void OnDragBegin(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnDragEnd(const PointerEvent& eventData) override;

protected:
    void OnFirstFrame() override { setTouchId(noTouchId); }
    void OnFrame() override;
    void OnDisable() override { EndDrag(); }

private:
    static constexpr int noTouchId = -10;
    static constexpr int keyboardTouchId = -3;
    static constexpr int pointerId = 0;  // The interface follows one pointer at a time.

    bool isDragging() const { return touchId != keyboardTouchId && touchId != noTouchId; }
    void setTouchId(int id);
    void SetShown(bool value);
    Vec2 GetTouchLocalPos(Vec2 screenPos) const;
    Vec2 basePosition() const;
    void Place(RectTransform& view, Vec2 localPos);
    void ApplyDragDir(Vec2 dragDirInScreen);
    void EndDrag();

    int touchId = noTouchId;
    bool shown = true;
    Vec2 lastDragPosition{0};
    Vec2 dragDelta{0};
    Vec2 dragDir_{0};
    float angle_ = 0;
};

/// Something that a joystick can drive.
class IControllable {
public:
    virtual ~IControllable() = default;
    virtual void OnDragged(Vec2 dir) = 0;
    virtual void OnDragEnded() = 0;

    Event<bool> CanControlChanged;
};

/// Passes the joystick's drags to `target`, while that says it can be controlled.
class JoystickCharacterController : public Component {
public:
    Ref<Component> target;
    /// Passes the pointer's movement in place of the stick's deflection.
    bool relativeOffset = false;

    bool CanControl() const { return _canControl; }
    void setCanControl(bool canControl);

protected:
    void OnCreate() override;

private:
    void OnCanControlChanged(bool canControl) { setCanControl(canControl); }
    void OnDragged(Vec2 dir);
    void OnDragEnded();

    bool _canControl = false;
    Ref<IControllable> controllable;
};

}  // namespace VelmarTools
