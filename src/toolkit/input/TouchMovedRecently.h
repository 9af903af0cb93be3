#pragma once

#include "toolkit/root/BehaviourHasInstance.h"

namespace VelmarTools {

/// Tells the release that ends a drag from a plain tap.
class TouchMovedRecently : public BehaviourHasInstance<TouchMovedRecently> {
public:
    float dragThreshold = 0.03f;      ///< A share of the screen's shorter side.
    float delayAfterDragging = 0.2f;  ///< Scaled seconds.

    /// During a drag and for the delay after it; also for that long after the launch.
    bool movedRecently() const;

protected:
    void OnFrame() override;

private:
    float dragThresholdPxSqr() const;

    Vec2 tapStartPos_{};
    bool inTap_ = false;
    bool inDraggingTap_ = false;
    float draggingTapFinishTime_ = 0;
};

}  // namespace VelmarTools
