/*
 * Follows a press from frame to frame. It turns into a drag once the pointer strays past the
 * threshold, and remains one until release, even if the pointer comes back.
 */
#include "toolkit/input/TouchMovedRecently.h"

#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "toolkit/numbers/MathUtils.h"

namespace VelmarTools {

bool TouchMovedRecently::movedRecently() const {
    return inDraggingTap_ || Time::time() < draggingTapFinishTime_ + delayAfterDragging;
}

void TouchMovedRecently::OnFrame() {
    const bool pressed = !Input::fingers().empty() || Input::pointerHeld();
    if (!pressed) {
        if (inDraggingTap_) draggingTapFinishTime_ = Time::time();
        inDraggingTap_ = false;
    } else if (!inTap_) {
        tapStartPos_ = Input::pointerPosition();
    } else if (SqrLength(Input::pointerPosition() - tapStartPos_) > dragThresholdPxSqr()) {
        inDraggingTap_ = true;
    }
    // Updated last, because the branches above need the previous frame's state.
    inTap_ = pressed;
}

// Worked out at each use, because a window can be resized.
float TouchMovedRecently::dragThresholdPxSqr() const {
    const Vec2 screen = Screen::size();
    // On a 1080 by 1920 screen, 0.03 gives 32.4 pixels, squared to match SqrLength.
    return Utils::Sqr(dragThreshold * std::min(screen.x, screen.y));
}

}  // namespace VelmarTools
