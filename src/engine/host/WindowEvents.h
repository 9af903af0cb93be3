#pragma once

#include <chrono>

namespace Engine {

class GlWindow;

/// Passes what has happened in the window on to `InputFeed` and `App`.
void PumpWindowEvents(const GlWindow& window);

/// Sleeps until there is something to pump.
void WaitForWindowEvents(std::chrono::milliseconds atMost);

}  // namespace Engine
