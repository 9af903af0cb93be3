#pragma once

#include "sewing/level/SewingManager.h"

namespace Sewing {

class StarChainImage;
class StarChainLinePainter;

/// A level without a toy: the stars are threaded in their order, the threads are pulled straight,
/// and a picture appears. It always gives three stars, and has neither undo nor hint.
class StarChainManager : public SewingManager {
public:
    Ref<StarChainLinePainter> sewingLinePrefab2;
    Ref<StarChainImage> levelImage;
    int lightCount = 5;  ///< How many stars ahead are lit; 5 at most.
    /// How far towards the next star a zoomed camera moves.
    float supportLevel = 0.5f;
    bool manualTightStarted = false;

    bool isTighting() const override { return isOpenStitchPulling() || useAutoTighting; }
    void RegisterHole(SewingHole& hole) override;
    /// Only places the tip; the first stitch waits for the first press.
    void SpawnFirstLine() override;
    void CreateLine(SewingHole& startHole, bool isFirst) override;
    void CheckLineInHole() override;
    void LineInHole(SewingHole& hole) override;
    void SkipLevel() override;
    void SetSkin(const LineSkin&) override {}

    virtual void SewingNeedleBeginDrag();
    virtual void SewingNeedleEndDrag();
    virtual void TakeFirstHole();
    /// Puts the star's light out, and lights those after it or, with `isFirst`, from it on.
    virtual void ActivateDotLights(SewingHole& hole, bool isFirst);
    virtual bool AllHolesTaked() const { return areAllHolesTaken(); }
    virtual bool AllThreadsTighten() const;
    virtual void BeginTightThread();
    virtual void ManualTight();
    virtual void HideHoles();
    virtual void DoFinishLevel();
    virtual void DoWin();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    bool usesVisibleNeedle() const override { return false; }
    void PlayPickHoleEffect(const SewingHole& hole) override;

private:
    void StopSewing();
    void ShortenLastStitch();
    void FinishOnceZoomedOut();
};

}  // namespace Sewing
