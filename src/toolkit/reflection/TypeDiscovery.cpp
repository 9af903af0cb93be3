#include "toolkit/reflection/TypeDiscovery.h"

#include <algorithm>
#include <iterator>

#include "engine/types/EngineTypes.h"
#include "toolkit/text/StringUtils.h"
#include "toolkit/text/Utf16.h"

namespace VelmarTools::ReflectionUtils {

TypeList GetAllDerivedTypes(const Type& baseClass) {
    return GetAllDerivedTypes(baseClass, *GetExecutingAssembly());
}

TypeList GetAllDerivedTypes(const Type& baseClass, const TypeModule& checkedAssembly) {
    TypeList derived;
    std::ranges::copy_if(checkedAssembly.types, std::back_inserter(derived), [&](const Type* type) {
        return type != &baseClass && IsAssignableFromAllowingGenerics(baseClass, *type);
    });
    return derived;
}

void ForEachDerivedType(const Type& t, const TypeAction& action) {
    for (const Type* type : GetAllDerivedTypes(t)) action(*type);
}

TypeList GetAllEngineAssemblyTypes() {
    return TypeRegistry::types();
}

void ForEachEngineAssemblies(const std::function<void(const TypeModule&)>& action) {
    action(*GetExecutingAssembly());
}

void IterateTypes(const TypeAction& action, bool allAsemblies) {
    if (!allAsemblies) return IterateTypes(action, *GetExecutingAssembly());
    for (const TypeModule& module : TypeRegistry::modules()) IterateTypes(action, module);
}

void IterateTypes(const TypeAction& action, const TypeModule& assembly) {
    for (const Type* type : assembly.types) action(*type);
}

void IterateNestedTypesRecursively(const Type& type, const TypeAction& action) {
    action(type);
    const auto visitIfNested = [&](const Type& other) {
        if (other.declaringType == &type && other.visibility == Visibility::Public) {
            IterateNestedTypesRecursively(other, action);
        }
    };
    IterateTypes(visitIfNested, true);
}

const Type* GetTypeByName(std::string_view typeName, bool allAsemblies, bool fullName) {
    if (!allAsemblies) return GetTypeByName(typeName, *GetExecutingAssembly(), fullName);
    const Type* last = nullptr;
    for (const TypeModule& module : TypeRegistry::modules()) {
        if (const Type* match = GetTypeByName(typeName, module, fullName)) last = match;
    }
    return last;
}

const Type* GetTypeByName(std::string_view typeName, const TypeModule& assembly, bool fullName) {
    const auto last =
        std::find_if(assembly.types.rbegin(), assembly.types.rend(),
                     [&](const Type* type) { return GetName(*type, fullName) == typeName; });
    return last == assembly.types.rend() ? nullptr : *last;
}

const std::string& GetName(const Type& type, bool fullName) {
    return fullName ? type.fullName : type.name;
}

std::string FullNameInCode(const Type& type) {
    std::string name = type.fullName;
    std::ranges::replace(name, '+', '.');
    return name;
}

bool DoesClassExist(std::string_view classNameWithNamespace) {
    return GetTypeByName(classNameWithNamespace, true, true) != nullptr;
}

bool DoesClassExistInEngineAssembly(std::string_view classNameWithNamespace) {
    return !classNameWithNamespace.empty() && GetTypeByName(classNameWithNamespace, false, true);
}

bool IsAssignableFromAllowingGenerics(const Type& baseCanBeGenericType, const Type& givenType) {
    const Type* wanted = &baseCanBeGenericType;
    return &givenType == wanted || givenType.genericDefinition == wanted ||
           std::ranges::any_of(givenType.supertypes, [&](const Type::Base& super) {
               return IsAssignableFromAllowingGenerics(*wanted, *super.type);
           });
}

bool CanCreateInstance(const Type& type) {
    return !type.isAbstract && !type.isGenericDefinition && type.kind != TypeKind::Interface;
}

bool IsPrimitiveOrDecimal(const Type& t) {
    return t.kind == TypeKind::Primitive || t.fullName == "System.Decimal";
}

bool IsStruct(const Type& t) {
    return t.kind == TypeKind::Struct && !IsPrimitiveOrDecimal(t);
}

bool CanBeIdentifier(std::string_view str) {
    const std::u16string units = ToUtf16(str);
    return !units.empty() && !StringUtils::IsDigit(units[0]) &&
           std::ranges::all_of(
               units, [](char16_t c) { return c == u'_' || StringUtils::IsLetterOrDigit(c); });
}

bool TryParseEnum(std::string_view value, const Type& enumType, Value& parsedValue) {
    const Enumerator* enumerator = enumType.FindEnumerator(value);
    parsedValue = enumerator ? Value::Create(enumType) : Value();
    return enumerator && parsedValue.SetInteger(enumerator->value);
}

const TypeModule* GetAssemblyByName(std::string_view name) {
    const auto& modules = TypeRegistry::modules();
    const auto found = std::ranges::find(modules, name, &TypeModule::name);
    return found == modules.end() ? nullptr : &*found;
}

bool DoesAssemblyExist(std::string_view name) {
    return GetAssemblyByName(name) != nullptr;
}

const TypeModule* GetExecutingAssembly() {
    return GetAssemblyByName(TypeRegistry::mainModule);
}

const TypeModule* GetFirstPassAssembly() {
    return GetAssemblyByName(engineModule);
}

const TypeModule* GetEditorAssembly() {
    return GetAssemblyByName("BrovaEditor");
}

const TypeModule* GetEditorFirstPassAssembly() {
    return GetAssemblyByName("EngineEditor");
}

}  // namespace VelmarTools::ReflectionUtils
