/*
 * Keeps the list of registered types, grouped into modules, and names the types that have fixed
 * names. `Enter` writes into the static descriptions of `TypeOf` after saving a copy of each, and
 * the destructor of `Registry` puts those copies back. Every access goes through `registry()`,
 * which registers the engine's own types on first use.
 */
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "engine/types/EngineTypes.h"
#include "engine/types/TypeOf.h"

namespace Engine {

void TypeDetail::Name(Type& type) {
    static const std::unordered_map<std::type_index, const char*> fixedNames = {
        {typeid(bool), "Boolean"},       {typeid(char16_t), "Char"},
        {typeid(std::uint8_t), "Byte"},  {typeid(std::int8_t), "SByte"},
        {typeid(std::int16_t), "Int16"}, {typeid(std::uint16_t), "UInt16"},
        {typeid(std::int32_t), "Int32"}, {typeid(std::uint32_t), "UInt32"},
        {typeid(std::int64_t), "Int64"}, {typeid(std::uint64_t), "UInt64"},
        {typeid(float), "Single"},       {typeid(double), "Double"},
        {typeid(std::string), "String"}};
    // Expects `id` to be set. A type outside the table keeps the kind it has, so a list stays a
    // list.
    if (const auto fixed = fixedNames.find(*type.id); fixed != fixedNames.end()) {
        type.name = fixed->second;
        type.fullName = "System." + type.name;
        type.kind = *type.id == typeid(std::string) ? TypeKind::Text : TypeKind::Primitive;
    } else {
        type.name = type.fullName = ShortTypeName(*type.id);
    }
}

namespace TypeRegistry {
namespace {

struct Registry {
    ~Registry() {
        // The descriptions are statics that outlive this object. Without this step they would
        // still carry their members after the registry is gone.
        for (auto& [type, unregistered] : originals) *type = std::move(unregistered);
    }

    std::vector<TypeModule> modules{{std::string(engineModule), {}}, {std::string(mainModule), {}}};
    std::unordered_map<std::type_index, const Type*> byId;
    std::unordered_map<Type*, Type> originals;
    bool hasEngineTypes = false;
};

Registry& registry() {
    auto& registry = Service<Registry>();
    // The flag is set before the call, so an `Enter` made while the engine types are being
    // registered finds it set instead of starting the registration again.
    if (!std::exchange(registry.hasEngineTypes, true)) RegisterEngineTypes();
    return registry;
}

// Adds the module when there is none of that name. That may move the other modules, so a reference
// from here should not be kept across the adding of one.
TypeModule& ModuleNamed(std::string_view name) {
    auto& modules = registry().modules;
    const auto found = std::ranges::find(modules, name, &TypeModule::name);
    return found != modules.end() ? *found
                                  : modules.emplace_back(TypeModule{std::string(name), {}});
}

}  // namespace

const std::vector<TypeModule>& modules() {
    return registry().modules;
}

const std::vector<const Type*>& types() {
    return ModuleNamed(mainModule).types;
}

const Type* Find(std::string_view fullName) {
    // Modules are searched in order, so if two types share a full name, the one in the earlier
    // module is found.
    for (const TypeModule& module : modules()) {
        const auto found = std::ranges::find(module.types, fullName, &Type::fullName);
        if (found != module.types.end()) return *found;
    }
    return nullptr;
}

const Type* Find(const std::type_info& id) {
    const auto found = registry().byId.find(id);
    return found == registry().byId.end() ? nullptr : found->second;
}

Type& Enter(const Type& described, std::string fullName, TypeKind kind, std::string_view module) {
    // `TypeOf` hands out its descriptions as const; only the registry writes them.
    Type& type = const_cast<Type&>(described);
    // The copy is made on the first entry alone, while the description is still as `TypeOf` built
    // it. On a later entry `try_emplace` keeps the old copy, and `module` has no effect.
    const auto [original, isNew] = registry().originals.try_emplace(&type, type);
    if (isNew) {
        ModuleNamed(module).types.push_back(&type);
        registry().byId[*type.id] = &type;
    }
    // Drops what an earlier registration added. The address stays the same, so pointers to the
    // type remain valid.
    type = original->second;
    // "Game.Level+Row" gives "Row". Without a separator, `npos + 1` wraps to 0 and the whole name
    // is taken. This must run before `fullName` is moved from.
    type.name = fullName.substr(fullName.find_last_of(".+") + 1);
    type.fullName = std::move(fullName);
    type.kind = kind;
    return type;
}

}  // namespace TypeRegistry
}  // namespace Engine
