#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"

// The two walks over what a canvas holds. They skip the same nodes and go in opposite orders, so
// what is seen on top is what is hit.
namespace Engine {

void DrawCanvas(const Canvas& canvas, Batcher& batcher);

/// Appends the nodes whose graphics stop the pointer at a screen pixel, the topmost first.
void RaycastCanvas(const Canvas& canvas, Vec2 screenPoint, std::vector<Ref<Node>>& hits);

/// Where a ray meets the node's plane, in the node's space; nothing when the plane is seen edge on
/// or is scaled away.
std::optional<Vec2> HitPlane(const Node& node, const Ray& ray);

}  // namespace Engine
