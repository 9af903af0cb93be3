#pragma once

#include "sewing/level/SewingManager.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadLineRenderer.h"

namespace Tackline {

class SewingNailsNail;

/// Also draws after the level has ended.
class SewingNailsLineRenderer : public SewingThreadLineRenderer {
public:
    using SewingThreadLineRenderer::UpdateLine;
    void UpdateLine() override;
};

}  // namespace Tackline

namespace Sewing {

/// A level whose thread winds round nails. Its stitch template is made of a
/// `SewingNailsLinePainter`, a `SewingNailsThreadSpine` and a `SewingNailsLineRenderer`.
class SewingNailsManager : public SewingManager {
public:
    std::vector<Ref<Tackline::SewingNailsNail>> nails;

    /// The hint's pull does not count.
    bool isTighting() const override {
        return (!PreventTighting && isOpenStitchPulling()) || useAutoTighting;
    }
};

/// Draws each hole along the thread where it leaves, and so towards the nails that it goes round.
class SewingNailsLinePainter : public SewingLinePainter {
public:
    float nailTightMult = 1;

    /// Reaches every stitch, since one that bends round a nail never counts as tight.
    void TightDestinationPoints(float tightValue) override;
    void RecalcJoints(float tightValue) override;
};

}  // namespace Sewing
