/*
 * Looks at the active touch each frame and classifies its first movement longer than minDistance.
 * The result waits in lastSwipe until a coroutine takes it, a later one replaces it or
 * AwaitNoTouch clears it.
 */
#include "toolkit/input/InputProcessor.h"

#include "engine/host/Screen.h"

namespace DiZador {

std::shared_ptr<Touch> InputProcessor::GetActiveTouch() const {
    const auto& touches = TouchesManager::instance();
    const auto mouse = touches.GetTouch(Touch::mouseId);
    return mouse ? mouse : touches.GetTouch(0);
}

Vec2 InputProcessor::GetScreenCenterOffset() const {
    return activeTouch_ ? activeTouch_->currScreenCoo() / Vec2(Screen::size()) - 0.5f : Vec2(0);
}

void InputProcessor::OnFrame() {
    activeTouch_ = GetActiveTouch();
    if (!activeTouch_) {
        usedTouch = nullptr;
    } else if (activeTouch_ != usedTouch &&
               glm::length(activeTouch_->deltaScreenCoo()) > minDistance) {
        // A diagonal movement stores None, and still uses up the touch.
        lastSwipe = SwipeProcessing(activeTouch_->deltaScreenCoo());
        usedTouch = activeTouch_;
    }
}

InputProcessor::SwipeType InputProcessor::SwipeProcessing(Vec2 delta) {
    // (10, 8) has slope 0.8 and is Up, (10, 2) has 0.2 and is Right, and (10, 5) falls between the
    // limits. The 0.001 avoids dividing by zero.
    const float slope = std::abs(delta.y / (delta.x == 0 ? 0.001f : delta.x));
    if (slope > 0.7f) return delta.y > 0 ? SwipeType::Up : SwipeType::Down;
    if (slope < 0.3f && delta.x != 0) return delta.x > 0 ? SwipeType::Right : SwipeType::Left;
    return SwipeType::None;
}

Task<> InputProcessor::AwaitSwipe(SwipeType swipeType) {
    co_await Until([this, swipeType] { return lastSwipe == swipeType; });
    lastSwipe = SwipeType::None;
}

Task<> InputProcessor::AwaitNoTouch() {
    co_await Until([this] { return !activeTouch_; });
    lastSwipe = SwipeType::None;
}

}  // namespace DiZador
