#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "sewing/line/LinePainterSpine.h"

namespace Sewing {

class SewingHole;
class SewingLinePainter;

/// The rope of one stitch. It is fed out of the start hole as the tip pulls away, each point
/// following the one ahead, and taken in at the far end until it lies straight between its holes.
class SewingThreadSpine : public LinePainterSpine {
public:
    bool useMultipleRecalc = false;  ///< Follow the tip in steps of `multipleRecalcValue`.
    float multipleRecalcValue = 1;
    float multipleRecalcThreshold = 0.001f;
    float sewingSegmentLength = 0.2f;
    float sewingDec = 0.1f;     ///< Taken in each second by the development key D.
    bool fixLastPoint = false;  ///< The first point is pinned to the start hole.
    bool fixMaxLength = false;  ///< Never shorter than the distance between its holes.
    bool manualRecalc = true;   ///< The tip updates the rope, not its own frame step.
    float tightPower = 10;      ///< How far beyond the end hole a tight rope is aimed.
    bool drawDebug = false;

    bool lastClosed = false;  ///< No more thread is fed out.
    bool isTighten = false;
    bool withoutStartHole = false;  ///< The level's first stitch, whose tail is loose.
    float pullingForce = 0;         ///< How far beyond the rope's reach the last pull went.
    Vec3 pullingDirection{0};
    Ref<SewingHole> startHole;
    Ref<SewingHole> endHole;
    Event<SewingThreadSpine&, float> onIncreased;
    /// What came off the last segment, and what has to come from the stitch before.
    Event<SewingThreadSpine&, float, float> onDecreased;
    Event<SewingThreadSpine&> onFullTight;
    Ref<SewingLinePainter> linePainter;
    int segmentCount = 0;             ///< The most points that the rope may have.
    float movingOffsetMain = 0;       ///< Fed out in whole segments,
    float movingOffsetRemainder = 0;  ///< and in the partial first one.
    float pointsMaxLength = 0;        ///< The straight distance, below which there is no slack.
    float actualLength = 0;           ///< As last measured by `LineLength`.

    float movingOffset() const { return movingOffsetMain + movingOffsetRemainder; }
    Vec3 startPoint() const;
    Vec3 endPoint() const;
    bool IsMaxLength() const override { return maxLength <= CurrentLength + 0.00001f; }
    virtual Vec3 StartPoint() const { return points.at(0); }
    virtual Vec3 LastPoint() const { return points.at(points.size() - 1); }
    virtual float LineLength();
    /// Whether the tip asks for more than the rope's length; notes by how much, and which way.
    virtual bool GetIsPulling();
    /// Counter-clockwise, in radians.
    virtual Vec2 Rotate(Vec2 v, float delta) const;

    using LinePainterSpine::Init;
    virtual void Init(SewingHole& hole);
    virtual void SetPoints(std::vector<Vec3> newPoints);
    virtual void SetEndPoint(SewingHole* hole);
    virtual void UpdatePointsMaxLength();
    /// The stitch has closed: the rope stops feeding and updates itself from now on.
    void Dispose() override;
    virtual void UndoDispose();

    /// Lays the rope out towards the tip or the end hole, and feeds out what that takes.
    virtual void RecalcPoints();
    void CheckForAddPoint() override;
    virtual void DecLength(float decValue);
    /// The pass from the far end, followed by those that keep a pinned start in its place.
    virtual void SewingCorrect(std::optional<Vec3> newPos, std::optional<Vec3> startPos,
                               bool isSecondStep);
    /// The pass from the pinned start.
    virtual void SewingCorrectBack(Vec3 pos);

protected:
    void OnCreate() override;
    void OnFrame() override;

    /// Where `point` comes to lie, `distance` from the neighbour that was placed before it.
    virtual Vec3 Follow(Vec3 leader, Vec3 point, float distance) const;
    /// What the far end is drawn to.
    virtual Vec3 FarTarget() const;
    /// Whether taking in `amount` makes the whole rope vanish into its end hole.
    virtual bool SlipsThrough(float amount) const;
    /// Of a request for `asked`, the part that the stitch before has to give, when this rope gave
    /// `taken`, and `offLastSegment` of that was not a whole segment.
    virtual float ShareOfPrevious(float asked, float taken, float offLastSegment) const;

    void FollowFarEnd(std::optional<Vec3> newPos);
    bool isPinned() const { return fixLastPoint && !isEndless; }
    void DrawDebugLine() const;

private:
    void FeedSegments();
    void BecomeTight();
};

}  // namespace Sewing
