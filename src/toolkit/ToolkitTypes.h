#pragma once

namespace VelmarTools {

/// Call at the start of every run, before any settings are read.
void RegisterToolkitTypes();

}  // namespace VelmarTools
