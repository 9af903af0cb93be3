#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

// Steady changes from where the node is at the call. They end with the node, and so does a task
// that awaits one.
namespace VelmarTools::Utils {

Task<> MovingTo(Node& tr, Vec3 tgtPos, float duration, bool realtime = false, bool local = false);

/// Evenly on all axes, starting from the x scale.
Task<> ScalingTo(Node& tr, float tgtScale, float duration, bool realTime = false);

}  // namespace VelmarTools::Utils
