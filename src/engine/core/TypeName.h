#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name without its namespaces; it needs no entry in the type registry.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Engine
