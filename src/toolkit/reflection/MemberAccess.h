#pragma once

#include <optional>
#include <utility>

#include "engine/types/Value.h"
#include "toolkit/Prelude.h"

/// Creating objects of registered types, and reaching their members by name. The `...Info` lookups
/// give null for a missing member; the operations that need it throw `MissingMemberError`.
namespace VelmarTools::ReflectionUtils {

struct MissingMemberError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Arguments = std::vector<Value>;

/// A null value, or an empty optional, gives T's zero; one of another type throws
/// `InvalidConversionError`.
template <class T>
T ConvertTo(const Value& value) {
    if (!value) return T();
    if (value.type().kind == TypeKind::Optional && !value.TryAs<T>()) {
        return value.size() ? value.At(0).As<T>() : T();
    }
    return value.As<T>();
}

Value CreateInstance(const Type& type, const Arguments& args = {});
template <class T>
std::shared_ptr<T> CreateInstance(const Type& type, const Arguments& args = {}) {
    const auto instance = std::make_shared<Value>(CreateInstance(type, args));
    return {instance, &instance->As<T>()};
}

Value GetValue(const Member& m, const Value& obj);
void SetValue(const Member& m, const Value& obj, const Value& value);
const Type* GetFieldPropertyType(const Member* m);
/// Throws for null, naming what `type` lacks.
const Member& Require(const Member* member, const Type& type, std::string_view name);

const Member* GetFieldInfo(const Value& obj, std::string_view name);
template <class T>
T GetField(const Value& obj, std::string_view name) {
    return ConvertTo<T>(GetValue(Require(GetFieldInfo(obj, name), obj.type(), name), obj));
}
template <class T>
void SetField(const Value& obj, std::string_view name, const T& value) {
    SetValue(Require(GetFieldInfo(obj, name), obj.type(), name), obj, Value::View(value));
}

const Member* GetPropertyInfo(const Value& obj, std::string_view name);
Value GetProperty(const Value& obj, std::string_view name);
template <class T>
T GetProperty(const Value& obj, std::string_view name) {
    return ConvertTo<T>(GetProperty(obj, name));
}
template <class T>
void SetProperty(const Value& obj, std::string_view name, const T& value) {
    SetValue(Require(GetPropertyInfo(obj, name), obj.type(), name), obj, Value::View(value));
}
/// The method "Item" that takes an int32 and gives an `itemType`.
const Method* GetIndexerInfo(const Type& type, const Type& itemType);

const Member* GetStaticFieldInfo(const Type& type, std::string_view name);
const Member* GetStaticPropertyInfo(const Type& type, std::string_view name);
/// A static field, or else a static property.
Value GetStaticField(const Type& type, std::string_view name, bool failIfNoField = true);
template <class T>
T GetStaticField(const Type& type, std::string_view name) {
    return ConvertTo<T>(GetStaticField(type, name));
}
template <class T>
void SetStaticField(const Type& type, std::string_view name, const T& value) {
    SetValue(Require(GetStaticFieldInfo(type, name), type, name), {}, Value::View(value));
}

Value CallStaticMethod(const Type& t, std::string_view name, const Arguments& methodParams = {});
/// Calls the registered instance of a method template for `genericParam`.
Value CallStaticGenericMethod(const Type& t, std::string_view name, const Type& genericParam,
                              const std::vector<const Type*>& types, const Arguments& methodParams);
Value CallMethod(const Value& obj, std::string_view name, const Arguments& methodParams = {});
void CallMethodExplicitParamTypes(const Value& obj, std::string_view name,
                                  const std::vector<std::pair<const Type*, Value>>& methodParams);

/// A member also has the attributes of the bases' members of its name.
std::vector<const Member*> WithBaseDeclarations(const Member& m);

template <class T>
bool HasAttribute(const Member& m) {
    for (const Member* declaration : WithBaseDeclarations(m)) {
        if (declaration->FindAttribute<T>()) return true;
    }
    return false;
}

/// The type's own, then the inherited ones.
template <class TAttribute>
std::vector<TAttribute> GetAllAttributeInstances(const Type& type) {
    std::vector<TAttribute> instances;
    for (const Type* level = &type; level; level = level->base) {
        for (const std::any& attribute : level->attributes) {
            if (const auto* match = std::any_cast<TAttribute>(&attribute))
                instances.push_back(*match);
        }
    }
    return instances;
}

/// Throws when the type has more than one.
template <class TAttribute>
bool TryGetAttribute(const Type& type, std::optional<TAttribute>& attribute) {
    const auto instances = GetAllAttributeInstances<TAttribute>(type);
    if (instances.size() > 1)
        throw std::logic_error(type.name + " has the attribute more than once");
    attribute = instances.empty() ? std::nullopt : std::optional(instances[0]);
    return attribute.has_value();
}

/// The public fields, then the public properties, inherited ones included.
std::vector<const Member*> GetPublicMembers(const Type& type);

template <class T>
std::vector<const Member*> GetMembersWithAttribute(const Type& type) {
    auto members = GetPublicMembers(type);
    std::erase_if(members, [](const Member* member) { return !HasAttribute<T>(*member); });
    return members;
}

}  // namespace VelmarTools::ReflectionUtils
