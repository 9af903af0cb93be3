#pragma once

#include <concepts>
#include <span>

#include "toolkit/ECSGame/components/DurableProcess.h"

namespace VelmarTools::ECSGame {

/// A record that can be advanced like a `DurableProcess`.
template <class T>
concept IDurableProcess = requires(T process) {
    { process.paused } -> std::convertible_to<bool>;
    { process.ticksOffline } -> std::convertible_to<bool>;
    { process.finished() } -> std::convertible_to<bool>;
    { process.speed() } -> std::convertible_to<float>;
    process.elapsed += 1.f;
};

/// Those that make a new process give it a duration and an elapsed time, and nothing else.
namespace DurableProcessUtils {

/// Also advances a process that is paused or finished.
template <IDurableProcess T>
void Tick(T& process, float deltaTime) {
    process.elapsed += process.speed() * deltaTime;
}

/// As long as both together, and not begun.
DurableProcess Add(const DurableProcess& p1, const DurableProcess& p2);
/// The current round of a process that repeats `loops` times.
DurableProcess SplitLoops(const DurableProcess& p, int loops);
DurableProcess SpeedUp(DurableProcess p, float speedMul);
DurableProcess WithProgress(DurableProcess p, float progress);

/// The process of frame sequences that play one after another, at 30 frames a second.
DurableProcess Join(std::span<const int> frameCounts);
/// The part of a joined process that belongs to sequence `ind`: not begun before its turn, and
/// complete after it. A sequence with no frames, or outside the list, has no duration.
DurableProcess Split(const DurableProcess& p, int ind, std::span<const int> frameCounts);

}  // namespace DurableProcessUtils
}  // namespace VelmarTools::ECSGame
