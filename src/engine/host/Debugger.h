#pragma once

namespace Engine::Debugger {

bool isAttached();
/// Stops in the debugger; without one it does nothing.
void Break();

}  // namespace Engine::Debugger
