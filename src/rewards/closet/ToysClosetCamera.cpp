/*
 * Turns the pointer's vertical movement into a height for the node, frame by frame, and lets the
 * last step of a drag run on as inertia. A press away from the interface begins a drag, but it
 * counts as one only past the threshold; a release before that is raised as a tap with a ray into
 * the scene. A move to another floor sets the height too, by tween or at once. Both a new drag and
 * such a move call Stop first, so that old movement does not work against the new.
 */
#include "rewards/closet/ToysClosetCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/widgets/MouseTouchUtils.h"
#include "rewards/closet/ToysCloset.h"

namespace Brova::Closet {

void ToysClosetCamera::OnCreate() {
    instance = this;
    minPos = maxPos = height();
}

bool ToysClosetCamera::PointIsOverUI() {
    return MouseTouchUtils::PointIsOverUI();
}

void ToysClosetCamera::setHeight(float height) {
    Vec3 position = node().localPosition();
    position.y = height;
    node().setLocalPosition(position);
}

void ToysClosetCamera::OnFrame() {
    if (isLocked) return;
    if (isDragBeginned) Input::pointerHeld() ? FollowDrag() : EndDrag();
    if (Input::pointerPressed() && !PointIsOverUI()) BeginDrag();
    Coast();
    // Comes last, so that dragging and coasting are both held in range. With `minPos` 2 and
    // `maxPos` 10 the height stays between 2 and 12; `maxPos` must not be negative, as clamp needs
    // ordered limits.
    setHeight(std::clamp(height(), minPos, minPos + maxPos));
}

void ToysClosetCamera::BeginDrag() {
    onBeginDrag.Raise();
    Stop();
    isDragBeginned = true;
    startMousePos = lastMousePos = Input::pointerPosition();
    lastStep_ = 0;
    startPos = height();
}

void ToysClosetCamera::FollowDrag() {
    const Vec2 pointer = Input::pointerPosition();
    lastStep_ = lastMousePos.y - pointer.y;
    lastMousePos = pointer;

    const float pulled = startMousePos.y - pointer.y;
    if (std::abs(pulled) > threshold) isDrag_ = true;
    // Measured from the start of the drag, not added up frame by frame. At speed 1, a pull of 50
    // pixels down the screen raises the camera by 0.5.
    if (isDrag_) setHeight(startPos + pulled * speed * 0.01f);
}

void ToysClosetCamera::EndDrag() {
    // A mouse button comes up where the last move ended, so that frame tells nothing of the speed.
    if (Input::pointerPosition() != lastMousePos) FollowDrag();
    // Has to be worked out before Reset, which clears `isDrag_`.
    const bool isTap = !isDrag_ && Input::pointerReleased() && !PointIsOverUI();
    Reset();

    if (isTap) {
        onTap.Raise(camera->ScreenToRay(Input::pointerPosition()));
    } else if (std::abs(lastStep_) > minInertiaThreshold) {
        inertia = std::clamp(speed * inertiaSpeed * lastStep_, -maxInertiaSpeed, maxInertiaSpeed);
    }
}

void ToysClosetCamera::Coast() {
    constexpr float slowest = 0.05f;
    setHeight(height() + inertia * Time::deltaTime());
    inertia = MoveTowards(inertia, 0, inertiaSpeedDec);
    if (std::abs(inertia) <= slowest) inertia = 0;
}

void ToysClosetCamera::Stop() {
    moveTween.Kill();
    Reset();
    inertia = 0;
}

void ToysClosetCamera::MoveToFloor(int floor, bool forced, Action onDone) {
    const float floorHeight = ToysCloset::instance->floorHeight;
    // With floors 3 high, a height of 7 lies on floor 2, whose middle is 7.5. A camera already on
    // the floor stays where it is, and `onDone` runs at once.
    if (FloorToInt(height() / floorHeight) != floor) {
        Stop();
        const float target = std::max(minPos, floorHeight * (float(floor) + 0.5f));
        if (!forced) {
            moveTween = Tweens::Between(*this, height(), target, moveDuration,
                                        [this](float height) { setHeight(height); });
            moveTween.SetEase(moveEase);
            if (onDone) moveTween.OnComplete(*this, std::move(onDone));
            return;
        }
        setHeight(target);
    }
    if (onDone) onDone();
}

}  // namespace Brova::Closet
