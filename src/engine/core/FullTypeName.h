#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name with its namespaces, such as "Engine::Camera".
std::string FullTypeName(const std::type_info& type);

}  // namespace Engine
