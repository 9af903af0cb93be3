#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// One run of the game, from launch to quit. It knows no window and no clock: the host, or a test,
/// tells it how long each frame took. There is one at a time, and everything `PerRun` ends with it.
class Runtime {
public:
    explicit Runtime(std::uint32_t seed);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame. `draw`, if given, is called when the frame is ready to be drawn.
    void Step(float realSeconds, const std::function<void()>& draw = {});

    void SetInBackground(bool inBackground);
    /// Gives the scripts their last word. A run that ends without it is a killed process.
    void Quit();

private:
    bool inBackground_ = false;
};

}  // namespace Engine
