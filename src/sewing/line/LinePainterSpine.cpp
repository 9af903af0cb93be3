/*
 * Lays a trail of points behind a moving tip and keeps it within a maximum length. `points` runs
 * from the tail to the tip: the last one follows the tip, and those before it are laid. On each
 * frame `CheckForAddPoint` extends and trims the trail, then `UpdateGeometry` derives the smooth
 * points and the collider from it, using the `smoothInfo` just worked out.
 */
#include "sewing/line/LinePainterSpine.h"

#include "engine/physics/Collider.h"
#include "sewing/line/LineConfig.h"
#include "sewing/line/Polyline.h"

namespace Line {

void LinePainterSpine::OnCreate() {
    edgeCollider = node().Find<EdgeCollider>();
    if (edgeCollider) edgeCollider->points.clear();
}

void LinePainterSpine::OnFrame() {
    CheckForAddPoint();
    UpdateGeometry();
}

void LinePainterSpine::Init() {
    // Two points on the same spot: the first is laid, the second will follow the tip.
    // `CheckForAddPoint` does nothing with fewer.
    AddPoint(GetPosition());
    AddPoint(GetPosition());
}

void LinePainterSpine::AddPoint(Vec2 point) {
    points.push_back(Flat(point));
    CalcLength();
}

void LinePainterSpine::CheckForAddPoint() {
    if (points.size() < 2) return;
    if (UseSmoothPoints) {
        smoothInfo = LinePainterSmoothener::CalcSmoothParams(GetSmoothValue());
        segmentLength = smoothInfo.segmentLength;
    }

    const Vec3 tip = Flat(GetPosition());
    Vec3 laid = points[points.size() - 2];
    // A fast tip can cross several segments in one frame. With a length of 1 and the tip 2.5 away,
    // points are laid at 1 and 2, and the tip stays 0.5 ahead. A length of zero would never end
    // the loop, hence the first test.
    while (segmentLength > 0 && glm::distance(laid, tip) >= segmentLength) {
        laid = Toward(laid, tip, segmentLength);
        points.back() = laid;
        points.push_back(laid);
    }
    points.back() = tip;
    CalcLength();
    if (!isEndless) CorrectLength();
}

void LinePainterSpine::CalcLength() {
    CurrentLength = PolylineLength(points);
}

void LinePainterSpine::CorrectLength() {
    if (CurrentLength <= maxLength || points.empty()) return;
    float kept = 0;
    // Measured back from the tip, so the tail is what gets cut. With five points 1 apart and a
    // maximum of 2.5, two whole segments are kept, the second point moves to 0.5 from the third,
    // and the first is erased.
    for (size_t k = points.size() - 1; k-- > 0;) {
        const float segment = glm::distance(points[k], points[k + 1]);
        if (kept + segment >= maxLength) {
            points[k] = Toward(points[k + 1], points[k], maxLength - kept);
            points.erase(points.begin(), points.begin() + std::ptrdiff_t(k));
            return;
        }
        kept += segment;
    }
}

std::vector<Vec3> LinePainterSpine::CalcSmoothPoints(int smoothValue) const {
    constexpr float keyedSpacing = 0.15f;
    switch (LineConfig::instance->smoothType) {
        case 0: return points;
        case 2: return LinePainterSmoothener::ThroughKeyedCurves(points, keyedSpacing);
        default: return LinePainterSmoothener::CatmullRom(points, smoothValue);
    }
}

void LinePainterSpine::UpdateGeometry() {
    if (UseSmoothPoints) smoothPoints = CalcSmoothPoints(smoothInfo.smooth);
    if (!edgeCollider) return;
    edgeCollider->points.assign(shownPoints().begin(), shownPoints().end());
    edgeCollider->offset = -Vec2(GetPosition());  // The points are the world's, but the node moves.
}

Vec2 LinePainterSpine::GetClosestPoint(Vec2 point) const {
    // Without points the answer is the origin; with them, the line must have an edge collider.
    return points.empty() ? Vec2(0) : edgeCollider->ClosestPoint(point);
}

}  // namespace Line
