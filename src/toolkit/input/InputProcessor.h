#pragma once

#include "toolkit/input/TouchesManager.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace DiZador {

/// Turns the first fast movement of each touch into a swipe.
class InputProcessor : public BehaviourHasInstance<InputProcessor> {
public:
    enum class SwipeType { None, Up, Down, Right, Left };

    float minDistance = 10;  ///< Pixels in one frame.

    /// Null when there is none.
    const std::shared_ptr<Touch>& ActiveTouch() const { return activeTouch_; }
    /// From -0.5 to 0.5 on each axis; zero without a touch.
    Vec2 GetScreenCenterOffset() const;

    /// A swipe that was made before, and that no wait has taken, counts too.
    Task<> AwaitSwipe(SwipeType swipeType);
    Task<> AwaitNoTouch();

protected:
    /// The mouse, or else the first finger.
    std::shared_ptr<Touch> GetActiveTouch() const;
    void OnFrame() override;

private:
    static SwipeType SwipeProcessing(Vec2 delta);

    std::shared_ptr<Touch> usedTouch;
    std::shared_ptr<Touch> activeTouch_;
    SwipeType lastSwipe = SwipeType::None;
};

}  // namespace DiZador
