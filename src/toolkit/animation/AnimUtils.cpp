/*
 * Fits a looped animation into a given time by choosing a whole number of loops and then adjusting
 * the speed, and offers small helpers for animators.
 */
#include "toolkit/animation/AnimUtils.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace VelmarTools::AnimUtils {

Fit FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount,
                   float idealFPS) {
    return FitDuration(duration, float(notLoopedFramesCount), float(loopedFramesCount), idealFPS);
}

Fit FitDuration(float duration, float notLoopedDuration, float loopedDuration, float idealSpeed) {
    // With a duration of 2, 10 frames outside the loop, 15 inside and an ideal of 30, this is (60
    // - 10) / 15 = 3.33, so 3 loops, and the rate becomes (45 + 10) / 2 = 27.5. The duration is a
    // divisor and must not be 0.
    const float idealLoops =
        loopedDuration > 0 ? (duration * idealSpeed - notLoopedDuration) / loopedDuration : 1;
    const int loops = std::max(RoundToInt(idealLoops), 1);
    return {(float(loops) * loopedDuration + notLoopedDuration) / duration, loops};
}

bool IsPlaying(const Animator& anim) {
    return anim.normalizedTime() < 1;
}

void IterateClips(const Animator& anim, const std::function<void(AnimationClip&)>& action) {
    for (const AnimatorState& state : anim.states) {
        if (state.clip) action(*state.clip);
    }
}

}  // namespace VelmarTools::AnimUtils
