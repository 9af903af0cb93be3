/*
 * Wraps the time of a looping clip and caps that of others, so 2.5 s into a clip of 1 s poses at
 * 0.5 s or at 1 s.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

void AnimationClip::Sample(Node& node, float seconds) const {
    if (!pose) return;
    pose(node, loop && length > 0 ? Repeat(seconds, length) : std::min(seconds, length));
}

}  // namespace Engine
