#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace Engine::DebugDraw {

/// A thin line in the world, seen through the main camera for `seconds`, or for one frame.
/// Lines are dropped while `RenderSettings::debugLines` is off.
void Line(Vec3 from, Vec3 to, const Color& color = {1, 1, 1, 1}, float seconds = 0);

struct Segment {
    Vec3 from, to;
    Color color;
    float endTime;
};

/// The lines that this frame shows, in the order in which they were added.
std::span<const Segment> segments();

struct Face {
    std::array<Vec3, 3> corners;
    Color color;
};

/// A filled triangle for one frame, under the lines; dropped when they are.
void Fill(const Face& face);
std::span<const Face> faces();

}  // namespace Engine::DebugDraw
