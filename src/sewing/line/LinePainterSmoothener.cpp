/*
 * Turns the sparse points of a line into a smooth curve, either with a fixed number of steps per
 * segment or with steps of about equal length. `CalcSmoothParams` picks the spacing and the step
 * count from the speed of the tip. Nothing is kept between calls.
 */
#include "sewing/line/LinePainterSmoothener.h"

#include "engine/core/Curve.h"
#include "sewing/line/LineConfig.h"

namespace Line::LinePainterSmoothener {

SmoothInfo CalcSmoothParams(float speed) {
    const LineConfig& config = *LineConfig::instance;
    // Speeds up to the minimum give the `min` values. With the default settings, 65 makes 5 steps
    // out of 10, a share of 0.5: segments of 5.5, and 7.5 cut to 7 spline points.
    const float steps = std::max(speed - config.minSpeedForSmooth, 0.f) / config.speedStepForSmooth;
    const float share = steps / (config.maxSpeedForSmooth / config.speedStepForSmooth);
    return {Lerp(config.minSegmentLength, config.maxSegmentLength, share),
            TruncateToInt(Lerp(config.minSmooth, config.maxSmooth, share))};
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t * t +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t * t * t);
}

std::vector<Vec3> CatmullRom(std::span<const Vec3> points, int subdivisions) {
    if (points.size() < 2 || subdivisions < 2) return {points.begin(), points.end()};
    const size_t last = points.size() - 1;
    std::vector<Vec3> spline;
    spline.reserve(last * subdivisions + 1);
    for (size_t i = 0; i < last; ++i) {
        // The first and last segments lack an outer neighbour, so the end point itself stands in
        // for it.
        const Vec3& before = points[i == 0 ? 0 : i - 1];
        const Vec3 after = points[std::min(i + 2, last)];
        for (int step = 0; step < subdivisions; ++step) {
            const float t = float(step) / float(subdivisions);
            spline.push_back(CatmullRom(before, points[i], points[i + 1], after, t));
        }
    }
    // Each segment stops short of its end, which the next one adds at t = 0; the very last point
    // has no next one. Four points with 5 subdivisions give 3 * 5 + 1 = 16.
    spline.push_back(points.back());
    return spline;
}

std::vector<Vec3> ThroughKeyedCurves(std::span<const Vec3> points, float spacing) {
    std::array<Curve, 3> curves;
    for (int axis = 0; axis < 3; ++axis) {
        // The point's index serves as time, so the curve passes point 3 at time 3.
        for (size_t i = 0; i < points.size(); ++i) curves[axis].AddKey({float(i), points[i][axis]});
        curves[axis].EvenOutTangents();
    }

    std::vector<Vec3> smooth;
    for (size_t i = 0; i < points.size(); ++i) {
        smooth.push_back(points[i]);
        if (i + 1 == points.size()) break;
        // `spacing` must be above zero. A gap of 0.5 at 0.15 gives 3 steps and so two points
        // between; a gap under two spacings gets none.
        const int steps = TruncateToInt(glm::distance(points[i], points[i + 1]) / spacing);
        for (int step = 1; step < steps; ++step) {
            const float time = float(i) + float(step) / float(steps);
            smooth.emplace_back(curves[0].Evaluate(time), curves[1].Evaluate(time),
                                curves[2].Evaluate(time));
        }
    }
    return smooth;
}

}  // namespace Line::LinePainterSmoothener
