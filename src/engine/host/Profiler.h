#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine::Profiler {

/// In bytes; 0 for what the system does not tell.
struct Memory {
    std::int64_t reserved = 0;  ///< The data that the process has mapped.
    std::int64_t used = 0;      ///< The part of that which is in RAM.
    std::int64_t heap = 0;      ///< What the allocator has taken from the system.
    std::int64_t heapUsed = 0;
};

bool enabled();
void setEnabled(bool enabled);

/// All zero while the profiler is off: counting walks the allocator's free lists.
Memory memory();

/// Summed over the processes that are running now, so it falls when one ends.
std::optional<std::chrono::milliseconds> processorTimeOfAllProcesses();

/// "Null" while the game runs without graphics.
std::string_view graphicsApi();
bool isDebugBuild();

/// Raised before a frame's first frame step and after its last late step, also while it is off.
Event<>& onScriptsStart();
Event<>& onScriptsFinish();

}  // namespace Engine::Profiler
