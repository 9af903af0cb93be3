#pragma once

#include <functional>
#include <optional>

#include "engine/host/Runtime.h"
#include "support/LogWatch.h"

namespace Testing {

/// A run of the engine with no window, stepped as fast as the CPU allows.
class SceneDriver {
public:
    explicit SceneDriver(std::uint32_t seed = 1);

    void Step(int frames = 1);
    /// Steps for this many seconds of real time.
    void Wait(float seconds);
    /// Steps until `done`; false when that takes longer than `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 30);

    Engine::Runtime& runtime() { return *runtime_; }

    LogWatch log;
    float frameSeconds = 1.f / 60;

private:
    std::optional<Engine::Runtime> runtime_;
};

}  // namespace Testing
