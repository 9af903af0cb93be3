#pragma once

#include "engine/core/Math.h"
#include "toolkit/Prelude.h"

/// Debug shapes in the world, for one frame. Sizes are full extents.
namespace VelmarTools::GizmosUtils {

void DrawSphere(Vec3 pos, float radius, const Color& col);
void DrawCube(Vec3 pos, Vec3 size, Quat rotation, const Color& col, bool wire);
void DrawCube(Vec3 pos, Vec3 size, const Color& col, bool wire);
void DrawWireCube(Vec3 pos, Vec3 size, const Color& col);
/// A solid beam with a square section.
void DrawLine(Vec3 pt1, Vec3 pt2, float width, const Color& col);

}  // namespace VelmarTools::GizmosUtils
