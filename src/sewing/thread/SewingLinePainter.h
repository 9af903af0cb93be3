#pragma once

#include "sewing/line/LinePainter.h"

namespace Engine {
class TargetJoint;
}

namespace Sewing {

class SewingHole;
class SewingThreadLineRenderer;
class SewingThreadSpine;

/// One stitch: the thread from its start hole to the tip or, once closed, to its end hole. A stitch
/// between two parts has a joint on each, and tightening draws their targets together.
class SewingLinePainter : public LinePainter {
public:
    struct JointInfo {
        Ref<TargetJoint> joint;
        Ref<SewingHole> hole;
    };

    bool isClosed = false;
    Ref<SewingHole> startHole;
    Ref<SewingHole> endHole;
    // Only a star chain's stitch goes by these four; any other reads the `LineConfig`.
    float decMult = 1;
    float tightMult = 1;
    float tightMinDist = 0;
    float tightManualValue = 0.3f;
    float pullingMaxForce = 2;  ///< How far past the thread's reach makes one full pull.
    std::optional<JointInfo> startJoint;
    std::optional<JointInfo> endJoint;
    /// After an undo, the released hole: it is not captured again until the tip has left it.
    Ref<SewingHole> lastConnectedHole;
    bool isPullTight = false;

    Ref<SewingThreadSpine> sewingSpine;
    Ref<SewingThreadLineRenderer> sewingLineRenderer;

    /// The stitch that arrives at the start hole; null for a level's first.
    SewingLinePainter* previous() const;
    bool IsJointsConnected() const { return startJoint || endJoint; }
    Vec3 startDestionationPoint() const { return CalcStartDestPoint(); }
    Vec3 endDestionationPoint() const { return CalcEndDestPoint(); }
    virtual Vec3 CalcStartDestPoint() const;
    virtual Vec3 CalcEndDestPoint() const;

    using LinePainter::BeginDraw;
    using LinePainter::FinishDraw;
    using LinePainter::Init;
    virtual void Init(Ref<Camera> viewCamera, bool lineIsFront);
    virtual void BeginDraw(std::optional<Vec3> worldPosition);
    virtual void FinishDraw(SewingHole& hole);
    virtual void UndoStopDraw() { IsDrawing = true; }
    /// Forgets the joints; the undo history removes them.
    virtual void UndoFinishDraw();
    Vec3 GetTouchPoint(std::optional<Vec3> screenPosition) const override;

    /// Thread that is fed out here is taken from the stitch before.
    virtual void SpineIncreased(SewingThreadSpine& spine, float incValue);
    /// Passes back the part of a shortening for which this stitch had no slack.
    virtual void SpineDecreased(SewingThreadSpine& spine, float decValue, float decRemainder);
    /// One tightening step, from this stitch back to the first closed one that is still slack.
    virtual void TightDestinationPoints(float tightValue);
    virtual void RecalcJoints(float tightValue);
    /// Unless `forced`, only while the tip is beyond the thread's reach, and harder the further.
    virtual void TryPullTight(bool forced);
    virtual void ForcedTryPullTight(bool forced);

    /// A null joint leaves that end as it is.
    virtual void AddJoints(TargetJoint* atStart, TargetJoint* atEnd);
    virtual void DisableStartJoint();
    virtual void DisableEndJoint();

protected:
    void OnCreate() override;
    void OnFrame() override;

    /// Tightens the chain and takes in as much thread.
    void Pull(float amount);
    /// Aims each joint half the step towards the other, unless the holes are within `minDistance`.
    void DrawJointsTogether(float tightValue, float minDistance);
    bool hasBothJoints() const;
    bool isClosedAndSlack() const;
};

}  // namespace Sewing
