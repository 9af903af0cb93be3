#pragma once

#include "engine/animation/Animator.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::AnimUtils {

/// How to play an animation with a looped middle so that it takes a given time.
struct Fit {
    float rate;  ///< Frames a second, or a factor of speed.
    int loops;   ///< At least 1.
};

Fit FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount, float idealFPS);
Fit FitDuration(float duration, float notLoopedDuration, float loopedDuration, float idealSpeed);

/// The current state's clip has not run through once yet.
bool IsPlaying(const Animator& anim);
void IterateClips(const Animator& anim, const std::function<void(AnimationClip&)>& action);

}  // namespace VelmarTools::AnimUtils
