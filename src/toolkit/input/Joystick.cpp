/*
 * Steers a stick by pointer or keys, with touchId telling which of them holds it, if either does.
 * Both sources go through ApplyDragDir for the deflection and setTouchId for the state and
 * visibility. JoystickCharacterController listens to the stick's events only while control is
 * allowed, and forwards them to its target.
 */
#include "toolkit/input/Joystick.h"

#include "engine/input/Input.h"

namespace VelmarTools {

void Joystick::setTouchId(int id) {
    touchId = id;
    pointerView->node().SetActive(shown && isMoving());
    originView->node().SetActive(shown && (isMoving() || isFixed));
    // Only the deflection is cleared; angle_ keeps the last direction.
    if (!isMoving()) dragDir_ = Vec2(0);
}

void Joystick::SetShown(bool value) {
    shown = value;
    originView->node().SetActive(value);
    pointerView->node().SetActive(value);
}

Vec2 Joystick::GetTouchLocalPos(Vec2 screenPos) const {
    return RectOf(node()).ScreenToLocal(screenPos);
}

Vec2 Joystick::basePosition() const {
    return node().ToLocal(originView->node().position());
}

void Joystick::Place(RectTransform& view, Vec2 localPos) {
    view.node().setPosition(node().ToWorld(Vec3(localPos, 0)));
}

void Joystick::ApplyDragDir(Vec2 dragDirInScreen) {
    // With a maxDistance of 100, a drag of 50 gives a deflection of 0.5, and one of 200 is cut to
    // 1.
    const float reach = std::max(glm::length(dragDirInScreen), maxDistance);
    dragDir_ = reach > 0 ? dragDirInScreen / reach : Vec2(0);
    // Zero has no direction, so the old angle stays. Since atan2 counts from the right, 90 is
    // taken off: (0, 1) gives 0 and (1, 0) gives -90.
    if (dragDir_ != Vec2(0)) angle_ = glm::degrees(std::atan2(dragDir_.y, dragDir_.x)) - 90;
    originView->node().setLocalRotation(FromAngleZ(angle_));
    Place(*pointerView, basePosition() + maxDistance * dragDir_);
}

void Joystick::OnDragBegin(const PointerEvent& eventData) {
    // Held keys count as moving too, so a pointer cannot take the stick from them.
    if (isMoving()) return;
    setTouchId(pointerId);
    if (!isFixed) Place(*originView, GetTouchLocalPos(eventData.position));
    lastDragPosition = eventData.position;
}

void Joystick::OnDrag(const PointerEvent& eventData) {
    if (!isDragging()) return;
    ApplyDragDir(GetTouchLocalPos(eventData.position) - basePosition());
    dragDelta = eventData.position - lastDragPosition;
    // The deflection is already updated, so a listener that reads dragDir() gets the value for
    // this event.
    Dragged.Raise(dragDelta);
    lastDragPosition = eventData.position;
}

void Joystick::OnDragEnd(const PointerEvent&) {
    if (isDragging()) EndDrag();
}

void Joystick::EndDrag() {
    setTouchId(noTouchId);
    dragDelta = Vec2(0);
    DragEnded.Raise();
}

void Joystick::ResetDrag() {
    if (dragDir_ == Vec2(0)) return;
    Place(*originView, GetTouchLocalPos(lastDragPosition));
    ApplyDragDir(Vec2(0));
}

void Joystick::OnFrame() {
    if (!keyboard || isDragging()) return;
    const auto held = [](Key arrow, Key letter) {
        return Input::KeyHeld(arrow) || Input::KeyHeld(letter);
    };
    const bool up = held(Key::Up, Key::W), down = held(Key::Down, Key::S);
    const bool left = held(Key::Left, Key::A), right = held(Key::Right, Key::D);
    // Opposite keys cancel out. Right and up together give (100, 100) at the default maxDistance,
    // which is shortened to about (0.71, 0.71).
    ApplyDragDir(maxDistance * Vec2(right - left, up - down));
    setTouchId(up || down || left || right ? keyboardTouchId : noTouchId);
}

void JoystickCharacterController::OnCreate() {
    controllable = target.As<IControllable>();
    if (controllable) {
        controllable->CanControlChanged.Subscribe(
            *this, &JoystickCharacterController::OnCanControlChanged);
    }
}

void JoystickCharacterController::setCanControl(bool canControl) {
    // Leaves when the value is unchanged, so a repeated call does not subscribe twice.
    if (std::exchange(_canControl, canControl) == canControl) return;
    if (!canControl && !Joystick::instance) return;  // Its listeners went with it.
    Joystick& stick = *Joystick::instance;
    if (canControl) {
        stick.Dragged.Subscribe(*this, &JoystickCharacterController::OnDragged);
        stick.DragEnded.Subscribe(*this, &JoystickCharacterController::OnDragEnded);
    } else {
        stick.Dragged.Unsubscribe(*this);
        stick.DragEnded.Unsubscribe(*this);
    }
}

void JoystickCharacterController::OnDragged(Vec2 dir) {
    if (controllable) controllable->OnDragged(relativeOffset ? dir : Joystick::instance->dragDir());
}

void JoystickCharacterController::OnDragEnded() {
    if (controllable) controllable->OnDragEnded();
}

}  // namespace VelmarTools
