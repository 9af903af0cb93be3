#pragma once

namespace Platform {

/// Call at the start of every run, after the engine's types.
void RegisterPlatformTypes();

}  // namespace Platform
