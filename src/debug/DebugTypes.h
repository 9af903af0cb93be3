#pragma once

#include "debug/Prelude.h"

namespace VelmarTools::DebugTools {

/// Enters the debug tools' settings in the type registry.
void RegisterDebugTypes();

/// Hands the debug time speed and the balance file to the toolkit. Call before the configs exist.
void InstallDebugHooks();

}  // namespace VelmarTools::DebugTools
