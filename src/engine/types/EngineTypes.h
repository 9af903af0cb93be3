#pragma once

#include <string_view>

namespace Engine {

inline constexpr std::string_view engineModule = "Engine";

/// Vectors, colours and rectangles. The registry calls this before its first use.
void RegisterEngineTypes();

}  // namespace Engine
