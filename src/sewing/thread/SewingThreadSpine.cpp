/*
 * Lays a thread out as a chain of points and keeps account of its length. RecalcPoints picks a
 * target, SewingCorrect drags the chain towards it, and CheckForAddPoint turns the gap after the
 * first point into new segments until the thread runs out. DecLength shortens the chain at the far
 * end, reports through onDecreased, and makes the rope tight once its slack is gone. Segment
 * lengths are read back from the points, so each pass measures before it moves.
 */
#include "sewing/thread/SewingThreadSpine.h"

#include "engine/core/Time.h"
#include "engine/host/Debugger.h"
#include "engine/input/Input.h"
#include "sewing/development/DebugUtils.h"
#include "sewing/line/Polyline.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void SewingThreadSpine::OnCreate() {
    LinePainterSpine::OnCreate();
    linePainter = node().Get<SewingLinePainter>();
}

void SewingThreadSpine::OnFrame() {
    if (!manualRecalc) {
        RecalcPoints();
        if (Input::DevKeyHeld(Key::D) && linePainter->isClosed) {
            DecLength(sewingDec * Time::deltaTime());
        }
        if (Input::DevKeyPressed(Key::P)) Debugger::Break();
    }
    if (drawDebug) DrawDebugLine();
}

void SewingThreadSpine::DrawDebugLine() const {
    DebugUtils::DrawLine(points, isTighten ? Color::red : Color::green, true);
}

Vec3 SewingThreadSpine::startPoint() const {
    return startHole->position();
}

Vec3 SewingThreadSpine::endPoint() const {
    return endHole->position();
}

float SewingThreadSpine::LineLength() {
    actualLength = PolylineLength(points);
    return actualLength;
}

bool SewingThreadSpine::GetIsPulling() {
    if (linePainter->isClosed || !fixLastPoint) return false;
    const Vec3 reach = GetPosition() - startPoint();
    const float distance = glm::length(reach);
    if (distance <= maxLength) return false;
    // Direction and force are written only here, so after a false result they still describe an
    // earlier pull.
    pullingDirection = Normalized(reach);
    pullingForce = distance - maxLength;
    return true;
}

Vec2 SewingThreadSpine::Rotate(Vec2 v, float delta) const {
    return Rotated(v, glm::degrees(delta));
}

void SewingThreadSpine::Init(SewingHole& hole) {
    Init();
    startHole = hole;
    // There is one point more than there are segments: a maxLength of 1.1 with segments of 0.2
    // gives 6 segments and 7 points.
    segmentCount = CeilToInt(maxLength / sewingSegmentLength) + 1;
}

void SewingThreadSpine::SetPoints(std::vector<Vec3> newPoints) {
    points = std::move(newPoints);
    CalcLength();
}

void SewingThreadSpine::SetEndPoint(SewingHole* hole) {
    endHole = hole;
}

void SewingThreadSpine::UpdatePointsMaxLength() {
    const bool spansHoles = !withoutStartHole && startHole && endHole;
    pointsMaxLength = spansHoles ? glm::distance(startPoint(), endPoint()) : 0;
}

void SewingThreadSpine::Dispose() {
    lastClosed = true;
    manualRecalc = false;
}

void SewingThreadSpine::UndoDispose() {
    lastClosed = false;
    isTighten = false;
    manualRecalc = true;
    movingOffsetMain = CurrentLength;
    movingOffsetRemainder = 0;
}

Vec3 SewingThreadSpine::FarTarget() const {
    if (!linePainter->isClosed) return GetPosition();
    const Vec3 end = endPoint();
    return isTighten ? end + Normalized(end - startPoint()) * tightPower : end;
}

void SewingThreadSpine::RecalcPoints() {
    if (points.empty()) return;
    const Vec3 target = FarTarget();
    const Vec3 start = startPoint();
    if (useMultipleRecalc) {
        const bool closed = linePainter->isClosed;
        const Vec2 way = (closed ? endPoint() : GetPosition()) - points.back();
        const float distance = glm::length(way);
        // A distance of 2.5 with steps of 1 gives three passes of 1, 1 and 0.5. One pass runs even
        // when nothing has moved.
        const int steps = std::max(1, CeilToInt(distance / multipleRecalcValue));
        for (int i = 0; i < steps; ++i) {
            const float step =
                std::min(multipleRecalcValue, distance - float(i) * multipleRecalcValue);
            const Vec3 next = Flat(Vec2(points.back()) + Normalized(way) * step);
            SewingCorrect(closed ? target : next, start, false);
            CheckForAddPoint();
        }
    } else {
        SewingCorrect(target, start, false);
        CheckForAddPoint();
    }
    UpdatePointsMaxLength();
}

Vec3 SewingThreadSpine::Follow(Vec3 leader, Vec3 point, float distance) const {
    const Vec2 way = point - leader;
    const float length = glm::length(way);
    return Flat(Vec2(leader) + (length > 0 ? way / length : Vec2(1, 0)) * distance);
}

void SewingThreadSpine::FollowFarEnd(std::optional<Vec3> newPos) {
    float spacing = std::min(sewingSegmentLength, LastSegmentLength(points));
    if (newPos) points.back() = *newPos;
    // While thread is fed the first point stays, and the gap in front of it grows for
    // CheckForAddPoint to read. On a closed rope it trails like the others.
    const size_t firstMoved = lastClosed ? 0 : 1;
    for (size_t k = points.size() - 1; k-- > firstMoved;) {
        const float next = k == 1 ? glm::distance(points[0], points[1]) : sewingSegmentLength;
        points[k] = Follow(points[k + 1], points[k], spacing);
        spacing = next;
    }
}

void SewingThreadSpine::SewingCorrect(std::optional<Vec3> newPos, std::optional<Vec3> startPos,
                                      bool isSecondStep) {
    if (points.size() < 2) return;
    FollowFarEnd(newPos);
    // An open pinned rope gets three passes, ending with the tip in place; a closed one gets two,
    // ending with the start in its hole. isSecondStep stops the recursion after one level.
    if (!isPinned() || !startPos || (isSecondStep && !lastClosed)) return;
    SewingCorrectBack(*startPos);
    if (!lastClosed) SewingCorrect(newPos, startPos, true);
}

void SewingThreadSpine::SewingCorrectBack(Vec3 pos) {
    float spacing = std::min(sewingSegmentLength, glm::distance(points[0], points[1]));
    points[0] = Flat(pos);
    for (size_t k = 1; k < points.size(); ++k) {
        const float next = k + 2 == points.size() ? LastSegmentLength(points) : sewingSegmentLength;
        points[k] = Follow(points[k - 1], points[k], spacing);
        spacing = next;
    }
}

void SewingThreadSpine::CheckForAddPoint() {
    if (points.size() < 2 || lastClosed) return;
    const float fedBefore = movingOffset();
    const float gap = glm::distance(points[0], points[1]);
    // Only growth counts, so a tip that comes back does not take fed thread in again.
    movingOffsetRemainder = std::max(movingOffsetRemainder, gap);
    const bool runsOut = !isEndless && movingOffset() > maxLength;
    // Cut to what is left: with 0.8 of a maxLength of 1 already in whole segments, a gap of 0.25
    // counts as 0.2.
    if (runsOut) movingOffsetRemainder = maxLength - movingOffsetMain;
    if (runsOut || gap >= sewingSegmentLength) FeedSegments();

    const float fed = movingOffset() - fedBefore;
    CurrentLength += fed;
    if (fed > 0) onIncreased.Raise(*this, fed);
}

void SewingThreadSpine::FeedSegments() {
    do {
        const Vec3 direction = Normalized(points[1] - points[0]);
        if (!isEndless && std::ssize(points) >= segmentCount) {
            lastClosed = true;
            points[0] = points[1] - direction * movingOffsetRemainder;
            return;
        }
        points.insert(points.begin() + 1, points[1] - direction * sewingSegmentLength);
        // The sum of both parts stays the same, so splitting a gap adds nothing to CurrentLength.
        // A gap of 0.5 with segments of 0.2 gets two new points and leaves 0.1.
        movingOffsetMain += sewingSegmentLength;
        movingOffsetRemainder -= sewingSegmentLength;
    } while (glm::distance(points[0], points[1]) >= sewingSegmentLength);
}

bool SewingThreadSpine::SlipsThrough(float amount) const {
    return amount > 0 && withoutStartHole && points.size() == 2;
}

float SewingThreadSpine::ShareOfPrevious(float asked, float taken, float) const {
    return asked - taken;
}

void SewingThreadSpine::DecLength(float decValue) {
    if (decValue <= 0 || points.empty()) return;
    // Without fixMaxLength the whole request comes off here, and the rope does not become tight.
    const float slack = fixMaxLength ? LineLength() - pointsMaxLength : decValue;
    const float taken = std::min(decValue, slack);
    CurrentLength -= taken;
    if (SlipsThrough(taken)) {
        points.clear();
        return;
    }

    float rest = taken;
    float lastSegment = LastSegmentLength(points);
    while (lastSegment <= rest && points.size() >= 3) {
        points.pop_back();
        rest -= lastSegment;
        lastSegment = LastSegmentLength(points);
    }
    onDecreased.Raise(*this, rest, ShareOfPrevious(decValue, taken, rest));

    if (points.size() > 2) {
        // RecalcPoints reads the shortened segment back from the points, so this must come first.
        // A last segment of 0.2 with a rest of 0.05 is cut to 0.15.
        points.back() = Toward(points[points.size() - 2], points.back(), lastSegment - rest);
        RecalcPoints();
    }
    if (slack < decValue && !isTighten && endHole) BecomeTight();
}

void SewingThreadSpine::BecomeTight() {
    points.back() = endPoint();
    // Set before the event, so its listeners already find the rope tight, and DecLength does not
    // come here again while it stands.
    isTighten = true;
    onFullTight.Raise(*this);
}

}  // namespace Sewing
