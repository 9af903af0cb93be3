#pragma once

#include <algorithm>
#include <chrono>

namespace Engine {

/// Says when each frame is due. Frames keep to a fixed beat, so oversleeping never adds up; after
/// a late frame the beat starts anew, so no burst of quick ones follows.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond) {
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        due_ = std::max(due_ + period, now);
        return due_;
    }

private:
    Clock::time_point due_;
};

}  // namespace Engine
