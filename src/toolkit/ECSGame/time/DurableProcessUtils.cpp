/*
 * Derives new processes from given ones, which stay unchanged. Frame counts become seconds or
 * shares of a duration.
 */
#include "toolkit/ECSGame/time/DurableProcessUtils.h"

#include <cmath>
#include <numeric>

#include "toolkit/collections/Indices.h"

namespace VelmarTools::ECSGame::DurableProcessUtils {
namespace {

constexpr float framesPerSecond = 30;

float Sum(std::span<const int> counts) {
    // Added up in 64 bits, so large counts do not overflow an int.
    return float(std::accumulate(counts.begin(), counts.end(), int64_t{0}));
}

}  // namespace

DurableProcess Add(const DurableProcess& p1, const DurableProcess& p2) {
    // Time already elapsed in either process is not carried over.
    return DurableProcess::Create(p1.duration + p2.duration);
}

DurableProcess SplitLoops(const DurableProcess& p, int loops) {
    if (loops <= 0 || p.duration <= 0) return DurableProcess::Create(p.duration, p.elapsed);
    const float duration = p.duration / float(loops);
    // 10 seconds with 7 elapsed, in 4 loops: 2.5 seconds each, with 2 elapsed in the current one.
    return DurableProcess::Create(duration, std::fmod(p.elapsed, duration));
}

DurableProcess SpeedUp(DurableProcess p, float speedMul) {
    p.setSpeed(p.speed() * speedMul);
    return p;
}

DurableProcess WithProgress(DurableProcess p, float progress) {
    p.setProgress(progress);
    return p;
}

DurableProcess Join(std::span<const int> frameCounts) {
    return DurableProcess::Create(Sum(frameCounts) / framesPerSecond);
}

DurableProcess Split(const DurableProcess& p, int ind, std::span<const int> frameCounts) {
    if (!Utils::IndIsValid(frameCounts, ind)) return {};
    const float sum = Sum(frameCounts);
    // Counts 10, 30, 60 and `ind` 1 give start 0.1 and share 0.3, so progress 0.25 becomes 0.5
    // within the part.
    const float start = Sum(frameCounts.first(ind)) / sum;
    const float share = Sum(frameCounts.first(ind + 1)) / sum - start;
    // A zero sum has made `share` NaN, which `share <= 0` misses, so the sum is tested too.
    if (sum <= 0 || share <= 0) return {};
    return WithProgress(DurableProcess::Create(p.duration * share), (p.progress() - start) / share);
}

}  // namespace VelmarTools::ECSGame::DurableProcessUtils
