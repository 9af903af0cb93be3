#include "support/SceneDriver.h"

#include "engine/core/Math.h"

namespace Testing {

using namespace Engine;

SceneDriver::SceneDriver(std::uint32_t seed) {
    runtime_.emplace(seed);
}

void SceneDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->Step(frameSeconds);
}

void SceneDriver::Wait(float seconds) {
    Step(RoundToInt(seconds / frameSeconds));
}

bool SceneDriver::WaitUntil(const std::function<bool()>& done, float seconds) {
    for (int frames = RoundToInt(seconds / frameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

}  // namespace Testing
