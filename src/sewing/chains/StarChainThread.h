#pragma once

#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadLineRenderer.h"
#include "sewing/thread/SewingThreadSpine.h"

// The three components of a star chain's stitch.
namespace Sewing {

/// Goes by its own tuning values, and does not tell the manager when it tightens.
class StarChainLinePainter : public SewingLinePainter {
public:
    void SpineIncreased(SewingThreadSpine& spine, float incValue) override;
    void TightDestinationPoints(float tightValue) override;
    void RecalcJoints(float tightValue) override { DrawJointsTogether(tightValue, tightMinDist); }
    Vec3 CalcStartDestPoint() const override;
    Vec3 CalcEndDestPoint() const override;
    void ManualTight() { Pull(tightManualValue); }

protected:
    void OnFrame() override;
};

/// Measures its slack between its own two ends, and passes shortening on at once, so that pulling
/// the last stitch draws the whole chain straight.
class StarChainThreadSpine : public SewingThreadSpine {
public:
    Vec3 LastPoint() const override;
    void UpdatePointsMaxLength() override;
    /// Leaves the start loose while thread is still fed out.
    void SewingCorrect(std::optional<Vec3> newPos, std::optional<Vec3> startPos,
                       bool isSecondStep) override;

protected:
    void OnFrame() override;
    Vec3 FarTarget() const override;
    bool SlipsThrough(float) const override { return false; }
    float ShareOfPrevious(float asked, float taken, float offLastSegment) const override;
};

/// Goes on drawing after the last star, while the threads are pulled straight.
class StarChainThreadLineRenderer : public SewingThreadLineRenderer {
public:
    void Init(bool isFront) override;
    using SewingThreadLineRenderer::UpdateLine;
    void UpdateLine() override { DrawRope(lineIsFront ? -1 : 1); }
    Tween Hide() override;
    void HideLine();

    /// Tints the thread with twice this colour.
    void SetColor(Color startColor);
    void SetSizeMult(float mult);
};

}  // namespace Sewing
