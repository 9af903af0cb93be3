#pragma once

#include "engine/types/TypeRegistry.h"
#include "engine/types/Value.h"
#include "toolkit/Prelude.h"

/// Finding types in the type registry. Results keep the order of registration, and a search that
/// finds nothing gives null. An "assembly" is a module of the registry; the "engine assemblies"
/// are the main module alone, which holds the toolkit and the game.
namespace VelmarTools::ReflectionUtils {

using TypeList = std::vector<const Type*>;
using TypeAction = std::function<void(const Type&)>;

/// Without `baseClass` itself, but with abstract types and generic definitions.
TypeList GetAllDerivedTypes(const Type& baseClass);
TypeList GetAllDerivedTypes(const Type& baseClass, const TypeModule& checkedAssembly);
void ForEachDerivedType(const Type& t, const TypeAction& action);

template <class T>
TypeList GetAllDerivedTypes() {
    return GetAllDerivedTypes(TypeOf<T>());
}
template <class T>
void ForEachDerivedType(const TypeAction& action) {
    ForEachDerivedType(TypeOf<T>(), action);
}

TypeList GetAllEngineAssemblyTypes();
void ForEachEngineAssemblies(const std::function<void(const TypeModule&)>& action);
void IterateTypes(const TypeAction& action, bool allAsemblies = false);
void IterateTypes(const TypeAction& action, const TypeModule& assembly);
/// The type, then its public nested types, depth first.
void IterateNestedTypesRecursively(const Type& type, const TypeAction& action);

/// Of several types with that name, the last.
const Type* GetTypeByName(std::string_view typeName, bool allAsemblies = false,
                          bool fullName = false);
const Type* GetTypeByName(std::string_view typeName, const TypeModule& assembly,
                          bool fullName = false);
const std::string& GetName(const Type& type, bool fullName);
std::string FullNameInCode(const Type& type);
bool DoesClassExist(std::string_view classNameWithNamespace);
bool DoesClassExistInEngineAssembly(std::string_view classNameWithNamespace);

/// A generic definition is taken for the base of whatever derives from one of its instances.
bool IsAssignableFromAllowingGenerics(const Type& baseCanBeGenericType, const Type& givenType);
bool CanCreateInstance(const Type& type);
bool IsPrimitiveOrDecimal(const Type& t);
bool IsStruct(const Type& t);
bool CanBeIdentifier(std::string_view str);
/// Takes a value's exact name; `parsedValue` is null on failure.
bool TryParseEnum(std::string_view value, const Type& enumType, Value& parsedValue);

const TypeModule* GetAssemblyByName(std::string_view name);
bool DoesAssemblyExist(std::string_view name);
const TypeModule* GetExecutingAssembly();
const TypeModule* GetFirstPassAssembly();
/// The running game has neither of these.
const TypeModule* GetEditorAssembly();
const TypeModule* GetEditorFirstPassAssembly();

}  // namespace VelmarTools::ReflectionUtils
