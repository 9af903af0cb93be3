#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/Prelude.h"

/// Shapes of debug lines. Each lasts one frame, and shows only while those lines are switched on.
namespace Sewing::DebugUtils {

/// In the plane z = 0.
void DrawCircleYAxis(Vec3 center, float radius, Color color);
/// In the level plane through the centre.
void DrawCircleZAxis(Vec3 center, float radius, Color color);
/// In the plane y = 0.2.
void DrawQuad(Vec3 corner, float width, float height, Color color);
/// In the plane z = 0.
void DrawQuadYAxis(Vec2 corner, float width, float height, Color color, bool centered);
void DrawRect(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
void DrawRect(Vec3 min, Vec3 max, Color color);
void DrawLine(Vec3 start, Vec3 end, Color color);
void DrawLine(std::span<const Vec3> points, Color color, bool drawPoints);

}  // namespace Sewing::DebugUtils
