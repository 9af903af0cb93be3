#pragma once

#include "sewing/level/SewingManager.h"
#include "sewing/thread/SewingThreadLineRenderer.h"

namespace Sewing {

/// A level whose holes can be sewn only in the hint's order, and which is pulled shut at the end.
class SewChainManager : public SewingManager {
public:
    int lightCount = 5;  ///< How many holes ahead are lit; 5 at most.
    /// How far the tip must leave a released hole; below 0, the balance config's capture distance.
    float _magnetDistance = 1;
    int activeHoleIndex = 1;  ///< The next hole of the order.

    Event<> LastHoleReached;
    Event<SewingHole&> LineReachedHole;

    bool UseTighting() const;

    void LineInHole(SewingHole& hole) override;
    void TryAutotighting() override;
    /// Puts the hole's light out, and lights those after it or, with `isFirst`, from it on.
    virtual void ActivateDotLights(SewingHole& hole, bool isFirst);

protected:
    void OnFirstFrame() override;
    bool MayCapture(const SewingHole& hole) const override;
    float releaseDistance() const override { return _magnetDistance; }
};

/// A sew chain's stitch has widths of its own, and no head.
class SewChainThreadLineRenderer : public SewingThreadLineRenderer {
public:
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;

    void Init(bool isFront) override;
    void ResetWidth() override { FlattenWidth(_startWidth, _endWidth); }
};

}  // namespace Sewing
