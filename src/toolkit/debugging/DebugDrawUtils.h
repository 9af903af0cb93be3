#pragma once

#include "engine/core/Math.h"
#include "toolkit/Prelude.h"

/// Outlines made of debug lines. Durations are seconds, and 0 is one frame.
namespace VelmarTools::DebugDrawUtils {

/// A rectangle that faces `normal`, with its `size.y` edges along `up`.
void DrawBox(Vec3 pos, Vec2 size, Vec3 normal, Vec3 up, const Color& col);

/// Reaches `size` from `pos` along each world axis.
void DrawCross(Vec3 pos, float size, const Color& col, float duration = 0);

/// A polygon whose sides are no longer than `sectionLength`.
void DrawCircle(Vec3 pos, Vec3 normal, float radius, const Color& col, float sectionLength = 1,
                int minSections = 3, float duraiton = 0);

}  // namespace VelmarTools::DebugDrawUtils
