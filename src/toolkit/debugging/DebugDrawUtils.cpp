/*
 * Builds a rectangle, a cross and a circle from single debug lines in world space. Each shape
 * derives its own directions from the vectors passed in, and nothing is kept between calls.
 */
#include "toolkit/debugging/DebugDrawUtils.h"

#include "engine/render/DebugDraw.h"
#include "toolkit/numbers/VectorUtils.h"

namespace VelmarTools::DebugDrawUtils {

void DrawBox(Vec3 pos, Vec2 size, Vec3 normal, Vec3 up, const Color& col) {
    const Vec3 side = Normalized(glm::cross(normal, up));
    // A second cross product squares `up` against `normal`, so `up` may be tilted but must not be
    // parallel to it.
    const Vec3 halfUp = Normalized(glm::cross(side, normal)) * (size.y / 2);
    const Vec3 a = pos + side * (size.x / 2);
    const Vec3 b = pos - side * (size.x / 2);
    DebugDraw::Line(a + halfUp, a - halfUp, col);
    DebugDraw::Line(b + halfUp, b - halfUp, col);
    DebugDraw::Line(a + halfUp, b + halfUp, col);
    DebugDraw::Line(a - halfUp, b - halfUp, col);
}

void DrawCross(Vec3 pos, float size, const Color& col, float duration) {
    for (const Vec3& arm : {Vec3(size, 0, 0), Vec3(0, size, 0), Vec3(0, 0, size)}) {
        DebugDraw::Line(pos + arm, pos - arm, col, duration);
    }
}

void DrawCircle(Vec3 pos, Vec3 normal, float radius, const Color& col, float sectionLength,
                int minSections, float duraiton) {
    const float needed = radius * pi * 2 / sectionLength;
    // Rounding up keeps sides within the limit: radius 1 and length 1 need 6.28, so 7 sections. A
    // count that is not sane leaves `minSections` to decide.
    const int sections = std::max(minSections, Utils::IsSane(needed) ? CeilToInt(needed) : 0);
    if (sections <= 0) return;

    const Quat step = glm::angleAxis(2 * pi / static_cast<float>(sections), Normalized(normal));
    Vec3 spoke = Normalized(Utils::GetPerpendicular(normal)) * radius;
    for (int i = 0; i < sections; ++i) {
        const Vec3 next = step * spoke;
        DebugDraw::Line(pos + spoke, pos + next, col, duraiton);
        // Each side starts where the last one ended.
        spoke = next;
    }
}

}  // namespace VelmarTools::DebugDrawUtils
