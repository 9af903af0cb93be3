/*
 * Moves or scales a node over time by handing AsyncUtils::SecondsWithProgress a callback that
 * interpolates from a start value, captured once at the call, to the target.
 */
#include "toolkit/scene/Movement.h"

#include "toolkit/time/AsyncUtils.h"

namespace VelmarTools::Utils {

Task<> MovingTo(Node& tr, Vec3 tgtPos, float duration, bool realtime, bool local) {
    const Vec3 start = local ? tr.localPosition() : tr.position();
    // Each step writes an absolute position computed from the captured start, so changes made to
    // the position elsewhere are overwritten while the task runs.
    const auto move = [&tr, start, tgtPos, local](float progress) {
        const Vec3 position = Engine::Lerp(start, tgtPos, progress);
        local ? tr.setLocalPosition(position) : tr.setPosition(position);
    };
    return AsyncUtils::SecondsWithProgress(tr, duration, move, realtime);
}

Task<> ScalingTo(Node& tr, float tgtScale, float duration, bool realTime) {
    // Only x is read: a scale of (1, 2, 3) heading for 2 becomes 1.5 on all axes at half progress.
    const auto scale = [&tr, start = tr.localScale().x, tgtScale](float progress) {
        tr.setLocalScale(Engine::Lerp(start, tgtScale, progress));
    };
    return AsyncUtils::SecondsWithProgress(tr, duration, scale, realTime);
}

}  // namespace VelmarTools::Utils
