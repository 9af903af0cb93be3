#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "toolkit/skins/CharacterSkinSetter.h"

namespace Engine {
class Camera;
}

namespace Sewing {

class ISewingNeedle;
class SewingCloth;
class SewingHole;
class SewingLinePainter;
class SewingNeedle;
class SewingNeedle1;
class SewingStepManager;
class SewingToy;
class SewingTutorial;
struct LineSkin;

/// Runs a level: captures holes, turns them into stitches, and decides when and how it ends. It
/// must be created before the toy, whose parts and holes register with it. Times are scaled
/// seconds.
class SewingManager : public Component, public DiZador::ISkinSettable {
public:
    static inline Ref<SewingManager> instance;

    // Set by the level.
    Ref<Camera> camera;
    Ref<SewingToy> toy;
    Ref<SewingStepManager> stepManager;
    Ref<SewingTutorial> tutorial;  ///< Also points at a partner hole when the player hesitates.
    bool useTutorial = false;
    Ref<SewingNeedle> sewingNeedleInstance;
    Ref<SewingNeedle1> sewingNeedle1Instance;
    float customLineSpeed = -1;  ///< Above 0, replaces the balance config's.
    float helpMagnetDistance = 0.55f;
    bool forcePriorityTighting = false;

    // How new stitches look.
    Ref<SewingLinePainter> sewingLinePrefab;
    Material lineMaterial;
    Color lineHeadColor;
    bool swichLineIsFront = true;  ///< Stitches lie in front of the toy and behind it in turn.
    bool lineUseLocalSpace = false;
    bool overrideLineZOffset = false;
    float lineZOffset = 5;

    // How the level ends.
    float checkHoleProperlyDelay = 1;  ///< How long the toy must stay shut.
    bool hideOnlyLastLine = false;
    bool goToOriginOnWin = true;
    bool reparentToToy = false;  ///< The stitches follow the toy as it moves and rocks.
    bool moveToCenter = true;
    float moveToCenterDelay = 0.5f;
    Ref<Node> centerPoint;
    float rotationDelay = 1;
    float rotationAngle = -30;
    Ease rotationEase = Ease::InOutCubic;
    float winDelay = 0;  ///< From the start of the rocking to the result.
    float restartPulseDelay = 15;

    // The state of play.
    std::vector<Ref<SewingHole>> holes;  ///< The thread starts at the first.
    std::vector<Ref<SewingCloth>> clothes;
    std::vector<Ref<SewingLinePainter>> lines;  ///< The last is the open stitch.
    std::vector<Ref<SewingHole>> pulseHoles;
    bool needleVisile = false;  ///< The tip is the needle, not the thread head.
    bool spawned = false;
    bool lineIsFront = true;  ///< The side of the next stitch.
    bool useHelpMagnetDistance = false;
    bool useAutoTighting = false;
    float oldTightValue = 0;
    bool PreventTighting = false;  ///< While set, a pulling tip does not count as tightening.
    int ActiveHoleIndex = 0;       ///< In the hint's order; for numbered holes.
    bool IsAllHolesIsProperlyConnect = false;
    float LevelCompletePercent = 0;
    float HolesTakenPercent = 0;
    float LevelProperlyCompletePercent = 0;
    float lastRestartPulseTime = 0;
    bool isWinStarted = false;
    float winStartTime = 0;
    bool dirtyWinStarted = false;
    float dirtyWinTime = 0;
    bool isFinished = false;
    bool isMended = false;  ///< It finished with a clean win or a skip.
    Bounds toyBounds;

    Event<> WinSequenceStarted;
    /// Raised by each tightening step once every pair is joined.
    Event<> LineTighted;

    /// Null before the first stitch.
    SewingLinePainter* ActiveLine() const;
    ISewingNeedle& sewingNeedle() const;
    float magnetDistance() const;
    float LineSpeed() const;
    const std::vector<Ref<SewingHole>>& HolesOrder() const;
    bool BrainlessMode() const;
    bool ShowSimpleTutorial() const;
    bool ShowRestartSpark() const;
    virtual bool isTighting() const;

    virtual void RegisterHole(SewingHole& hole);
    void RegisterCloth(SewingCloth& cloth);
    void RecalcHoles();
    void BlockNeedle();
    void UnblockNeedle();

    virtual void SpawnFirstLine();
    virtual void CreateLine(SewingHole& startHole, bool isFirst);
    void RemoveLastLine();
    void InverseLineFront() { lineIsFront = !lineIsFront; }
    void SetLinePrefab(SewingLinePainter& linePrefab);
    /// Puts on the thread skin of this id.
    void SetSkin(std::int64_t id) final;
    /// Only before the first capture can a skin change the stitch template.
    virtual void SetSkin(const LineSkin& skin);

    virtual void CheckLineInHole();
    /// Closes the open stitch at the hole and opens the next.
    virtual void LineInHole(SewingHole& hole);
    /// Whether every pair is joined by a stitch of its own, however far apart it still lies.
    bool AllHolesIsProperlyConnect() const;
    void RecalcAllHolesProperlyConnect();
    void RecalcLevelCompletePercent();

    /// One pull on the thread of the level in play, if there is one.
    static void PullThread();
    /// Called by each tightening step.
    void LineTighting();
    virtual void TryAutotighting();
    void AutotightingAction();

    void ShowHeighbourHoles(SewingHole& hole);
    void HideHeighbourHoles();
    void ShowHighlightFinger(SewingHole& hole);
    void HideHighlightFinger();
    void TryRestartSpark();
    void InitNumbers();
    void OnBrainlessUndoStep();
    void HideHoleNumbers();
    void OnNeedleBeginDrag();
    void OnNeedleEndDrag();

    /// True when it has ended the level.
    bool CheckForWin();
    /// Ends a level in which nothing more can be sewn, once the pulled toy has come to rest.
    void CheckForDirtyWin();
    /// Three stars. Like every way to end a level, it does nothing once the level has ended.
    virtual void SkipLevel();
    /// One star.
    void SkipLevelDirty();
    void DoEndLevel(bool levelCompletedProperly);
    /// Freezes the toy and hides the thread.
    void StopDrag();
    virtual void WinAction() {}
    void HideToy();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// From a hole to its effect, in front of the toy and the thread.
    static constexpr Vec3 effectOffset{0, 0, -3};

    virtual bool usesVisibleNeedle() const;
    /// Whether the capture scan looks at this hole at all.
    virtual bool MayCapture(const SewingHole&) const { return true; }
    /// How far the thread head must leave a hole that an undo released, to capture it again.
    virtual float releaseDistance() const;

    void OpenStitch(SewingLinePainter& line, SewingHole& startHole, bool isFirst);
    /// Returns the stitch.
    SewingLinePainter& CloseStitch(SewingHole& hole);
    /// Vibrates, shows the capture's effect at the hole and plays its sound, in that order.
    void PlayCaptureFeedback(const SewingHole& hole);
    virtual void PlayPickHoleEffect(const SewingHole& hole);
    /// Draws the eye to the hint and undo buttons when the thread left a hole without its partner.
    void SparkOnWrongStitch(const SewingHole& hole);
    void ReportProgress();
    bool isOpenStitchPulling() const;
    bool areAllHolesTaken() const;
    bool isAutoTightingConfigured() const;
    void StopOfferingSimpleTutorial();
    void AwardSkip(int stars);

private:
    void CheckThreadHead();
    void CheckVisibleNeedle();
    void AdvanceHoleNumbers();

    bool canReachFreeHole() const;
    void EndEarly();
    void Skip(int stars, bool levelCompletedProperly);
    void PresentToy();
    void BeginRocking();

    Tween fingerHighlightTween_;
    Tween autotightingCall_;
    Ref<SewingLinePainter> savedLinePrefab_;
    float linePrefabLength_ = 0;
    std::optional<Color> savedHeadColor_;  ///< The level's own, once a skin has been set.
    bool lineSkinApplied_ = false;
};

}  // namespace Sewing
