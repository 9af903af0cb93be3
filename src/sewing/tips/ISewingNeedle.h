#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {

class SewingHole;
class SewingLinePainter;

/// The end of the thread that the player drags: what the needle and the thread head share.
class ISewingNeedle : public Component {
public:
    using ControlPoints = std::array<Vec2, 2>;

    Event<> onBeginDrag;
    Event<> onEndDrag;
    /// Where the thread ends, and the handle that the finger moves; they stay `length` apart.
    ControlPoints points{};
    bool isLockedInHole = false;
    bool isDragBeggined = false;
    bool canDrag = true;
    float dragMult = 1;

    Vec2 GetThreadPoint() const { return points[0]; }
    float Speed() const;

    virtual void BlockDrag() { canDrag = false; }
    void UnblockDrag() { canDrag = true; }
    virtual void HideModel() = 0;
    /// A drag in progress goes on from the new place.
    virtual void SetPoints(const ControlPoints& newPoints);
    /// Brings the tip back to where the rope really ends.
    void CorrectBack();
    virtual bool CheckForLockInHole(SewingHole& hole) = 0;
    /// One pull that the finger does not make.
    virtual void TryPullTight();

protected:
    /// The pointer, in the space in which this tip measures a drag.
    virtual Vec2 dragPointer() const = 0;
    /// Places the node by the control points.
    virtual void UpdatePosition() = 0;

    /// Null until a star chain has begun.
    static SewingLinePainter* openStitch();
    void MeasureControlPoints(const Node& threadEnd, const Node& handle);
    /// Goes on with the drag from where the handle and the pointer are now.
    void RestartDrag();
    /// The thread's end trails the handle, as far as the rope lets it.
    void MoveHandle(Vec2 handle);
    void RedrawStitch();
    /// Redraws the open stitch, and moves the tip to its end.
    void FollowRope();
    /// A drag beyond the thread's reach tightens it, unless something else is to do that.
    void PullByHand();

    Vec2 startDrag_{0};
    Vec2 startPos_{0};
    float length_ = 0;
};

}  // namespace Sewing
