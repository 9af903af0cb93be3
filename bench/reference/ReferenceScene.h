#pragma once

namespace Reference {

inline constexpr int width = 540;
inline constexpr int height = 960;

/// Sets the current OpenGL ES 3 context up to draw the yardstick of all speed targets: five
/// blended textures that each fill the screen. What it makes lives as long as the context.
void CreateScene();
void DrawScene();

}  // namespace Reference
