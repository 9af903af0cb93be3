#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "sewing/line/LinePainterSmoothener.h"

namespace Engine {
class EdgeCollider;
}

namespace Line {

/// The chain of points that a line's node leaves behind, in world space on the plane z = 0.
class LinePainterSpine : public Component {
public:
    float maxLength = 20;
    float segmentLength = 1;
    bool isEndless = false;
    bool UseSmoothPoints = false;
    float CurrentLength = 0;
    Ref<EdgeCollider> edgeCollider;  ///< Follows the line, when its node has one.
    std::vector<Vec3> points;        ///< From the oldest to the tip: none, or at least two.
    std::vector<Vec3> smoothPoints;
    LinePainterSmoothener::SmoothInfo smoothInfo;
    bool isDisposed = false;

    virtual bool IsMaxLength() const { return CurrentLength >= maxLength; }
    void SetMaxLength(float value) { maxLength = value; }

    const std::vector<Vec3>& Points() const { return points; }
    const std::vector<Vec3>& SmoothPoints() const { return smoothPoints; }
    /// The smoothed points when they are in use, else the plain ones.
    const std::vector<Vec3>& shownPoints() const { return UseSmoothPoints ? smoothPoints : points; }
    std::vector<Vec2> PointsArray2() const { return {points.begin(), points.end()}; }
    std::vector<Vec2> SmoothPointsArray2() const {
        return {smoothPoints.begin(), smoothPoints.end()};
    }
    std::vector<Vec3> PointsArray3() const { return points; }
    std::vector<Vec3> SmoothPointsArray3() const { return smoothPoints; }

    /// Begins the line with two points at the node.
    virtual void Init();
    virtual void AddPoint(Vec2 point);
    virtual void Reset() { points.clear(); }
    virtual void Dispose() { isDisposed = true; }

    /// Brings the tip to the node, with a new point for each segment length on the way.
    virtual void CheckForAddPoint();
    virtual void CalcLength();
    /// Trims the oldest end down to `maxLength`; `CurrentLength` stays as it was.
    virtual void CorrectLength();
    virtual std::vector<Vec3> CalcSmoothPoints(int smoothValue) const;
    virtual void UpdateGeometry();

    virtual Vec3 GetPosition() const { return node().position(); }
    /// The speed by which smoothing is chosen.
    virtual float GetSmoothValue() const { return 0; }
    /// On the edge collider; the origin while there are no points.
    Vec2 GetClosestPoint(Vec2 point) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Line
