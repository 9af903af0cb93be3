#pragma once

#include "engine/types/Type.h"

namespace Engine {

/// A named list of types, in the order of their registration.
struct TypeModule {
    std::string name;
    std::vector<const Type*> types;
};

/// The types that this run has registered; see "engine/types/TypeBuilder.h" for adding one.
/// Settings files, the save schema, the balance editor and the reflection utilities all read it.
namespace TypeRegistry {

/// Holds the toolkit's and the game's types; the engine's own are in a module before it.
inline constexpr std::string_view mainModule = "Brova";

const std::vector<TypeModule>& modules();
/// The types of the main module.
const std::vector<const Type*>& types();

/// Null when there is none.
const Type* Find(std::string_view fullName);
const Type* Find(const std::type_info& id);

/// Enters a type, without members. A type that is entered again starts afresh in its old place.
Type& Enter(const Type& type, std::string fullName, TypeKind kind, std::string_view module);

}  // namespace TypeRegistry
}  // namespace Engine
