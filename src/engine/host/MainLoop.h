#pragma once

namespace Engine {

class GlWindow;
class Runtime;

/// From now on SIGINT, SIGTERM and SIGHUP are a quit, which the main loop carries out.
void CatchQuitSignals();

/// Steps and draws the run at the target frame rate until it quits. While the window is minimised
/// the run is in the background and the loop sleeps.
void RunMainLoop(Runtime& runtime, GlWindow& window);

}  // namespace Engine
