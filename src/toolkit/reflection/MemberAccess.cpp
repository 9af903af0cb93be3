/*
 * Finds and uses members by name in the types' registered descriptions. Lookups through
 * `FindUpwards` walk from a type to its bases and return a pointer into those descriptions, or
 * null. Functions that need the member turn a null into `MissingMemberError`, then invoke the
 * stored getter or function, with an empty object for static members. The pointers handed out lead
 * into the `Type` objects, which must outlive them.
 */
#include "toolkit/reflection/MemberAccess.h"

#include <fmt/format.h>
#include <algorithm>

#include "toolkit/reflection/TypeDiscovery.h"

namespace VelmarTools::ReflectionUtils {
namespace {

/// The first match on the type, then on each base in turn.
template <class D, class Predicate>
const D* FindUpwards(const Type& type, std::vector<D> Type::*list, std::string_view name,
                     Predicate matches) {
    for (const Type* level = &type; level; level = level->base) {
        for (const D& declaration : level->*list) {
            // A namesake that fails the predicate doesn't hide one further up, so the walk goes on
            // past it.
            if (declaration.name == name && matches(declaration)) return &declaration;
        }
    }
    return nullptr;
}

constexpr auto isStatic = [](const auto& declaration) { return declaration.isStatic; };

// Types are compared by address and must be exactly the declared ones, in the same number.
bool HasParameters(const Method& method, const std::vector<const Type*>& types) {
    return std::ranges::equal(method.parameters, types, {}, &Method::Parameter::type);
}

// An empty argument has no type to test and fits no parameter, so a call that passes one has to go
// through `CallMethodExplicitParamTypes`.
bool Accepts(const Method& method, const Arguments& arguments) {
    return std::ranges::equal(method.parameters, arguments,
                              [](const auto& parameter, const Value& argument) {
                                  return argument && argument.type().Is(*parameter.type);
                              });
}

const Method& RequireMethod(const Method* method, const Type& type, std::string_view name,
                            std::string_view kind = "method") {
    if (!method)
        throw MissingMemberError(fmt::format("{} {} not found in {}", kind, name, type.name));
    return *method;
}

}  // namespace

Value CreateInstance(const Type& type, const Arguments& args) {
    if (!CanCreateInstance(type)) throw InvalidConversionError(type.name + " cannot be created");
    if (args.empty()) return Value::Create(type);
    // The first constructor in the list that accepts the arguments wins, even if a later one fits
    // more closely.
    const auto found =
        std::ranges::find_if(type.constructors, [&](const Method& m) { return Accepts(m, args); });
    if (found == type.constructors.end()) {
        throw MissingMemberError(type.name + " has no constructor for these arguments");
    }
    return found->call({}, args);
}

Value GetValue(const Member& m, const Value& obj) {
    return m.get(obj);
}

void SetValue(const Member& m, const Value& obj, const Value& value) {
    if (!m.set) throw MissingMemberError(m.name + " has no setter");
    m.set(obj, value);
}

const Type* GetFieldPropertyType(const Member* m) {
    return m ? m->type : nullptr;
}

const Member& Require(const Member* member, const Type& type, std::string_view name) {
    if (!member) throw MissingMemberError(fmt::format("{} has no member {}", type.name, name));
    return *member;
}

const Member* GetFieldInfo(const Value& obj, std::string_view name) {
    return obj.type().FindField(name);
}

const Member* GetPropertyInfo(const Value& obj, std::string_view name) {
    return FindUpwards(obj.type(), &Type::properties, name, std::not_fn(isStatic));
}

Value GetProperty(const Value& obj, std::string_view name) {
    return GetValue(Require(GetPropertyInfo(obj, name), obj.type(), name), obj);
}

const Method* GetIndexerInfo(const Type& type, const Type& itemType) {
    // An indexer is a method named "Item" that takes one 32-bit integer and returns exactly
    // `itemType`.
    return FindUpwards(type, &Type::methods, "Item", [&](const Method& method) {
        return method.returnType == &itemType && HasParameters(method, {&TypeOf<std::int32_t>()});
    });
}

const Member* GetStaticFieldInfo(const Type& type, std::string_view name) {
    return FindUpwards(type, &Type::fields, name, isStatic);
}

const Member* GetStaticPropertyInfo(const Type& type, std::string_view name) {
    return FindUpwards(type, &Type::properties, name, isStatic);
}

Value GetStaticField(const Type& type, std::string_view name, bool failIfNoField) {
    // Fields are searched through all bases before any property, so a base's static field wins
    // over the type's own static property of that name.
    if (const Member* field = GetStaticFieldInfo(type, name)) return field->get({});
    if (const Member* property = GetStaticPropertyInfo(type, name)) return property->get({});
    if (!failIfNoField) return {};
    throw MissingMemberError(
        fmt::format("{} has no static field or property with name {}", type.name, name));
}

Value CallStaticMethod(const Type& t, std::string_view name, const Arguments& methodParams) {
    // Neither the arguments nor the visibility is compared: the nearest static method with this
    // name is called.
    const Method* method = FindUpwards(t, &Type::methods, name, isStatic);
    return RequireMethod(method, t, name, "static method").call({}, methodParams);
}

Value CallStaticGenericMethod(const Type& t, std::string_view name, const Type& genericParam,
                              const std::vector<const Type*>& types,
                              const Arguments& methodParams) {
    const Method* method = FindUpwards(t, &Type::methods, name, [&](const Method& m) {
        // Each instantiation is an entry of its own, told apart by its type argument.
        return m.isStatic && m.genericArgument == &genericParam && HasParameters(m, types);
    });
    return RequireMethod(method, t, name, "static method").call({}, methodParams);
}

Value CallMethod(const Value& obj, std::string_view name, const Arguments& methodParams) {
    // The arguments choose among overloads, and a nearer one that accepts them wins over any in a
    // base; visibility isn't tested.
    const Method* method = FindUpwards(obj.type(), &Type::methods, name,
                                       [&](const Method& m) { return Accepts(m, methodParams); });
    return RequireMethod(method, obj.type(), name).call(obj, methodParams);
}

void CallMethodExplicitParamTypes(const Value& obj, std::string_view name,
                                  const std::vector<std::pair<const Type*, Value>>& methodParams) {
    std::vector<const Type*> types;
    Arguments arguments;
    for (const auto& [type, value] : methodParams) {
        types.push_back(type);
        arguments.push_back(value);
    }
    const Method* method = FindUpwards(obj.type(), &Type::methods, name, [&](const Method& m) {
        // The given types are matched, not those of the values, so an empty value can be passed.
        // Only public methods count.
        return m.visibility == Visibility::Public && HasParameters(m, types);
    });
    RequireMethod(method, obj.type(), name).call(obj, arguments);
}

std::vector<const Member*> WithBaseDeclarations(const Member& m) {
    std::vector<const Member*> declarations;
    // Starts at the declaring type, so redeclarations in types derived from it are not included.
    for (const Type* level = m.declaringType; level; level = level->base) {
        // The conditional yields a reference to the type's own list, not a copy, so the pointers
        // stay valid after the loop.
        for (const Member& member : m.isProperty ? level->properties : level->fields) {
            if (member.name == m.name) declarations.push_back(&member);
        }
    }
    return declarations;
}

std::vector<const Member*> GetPublicMembers(const Type& type) {
    std::vector<const Member*> members;
    for (const auto list : {&Type::fields, &Type::properties}) {
        for (const Type* level = &type; level; level = level->base) {
            for (const Member& member : level->*list) {
                // Only public members already taken can hide one, so a private member leaves a
                // base's public namesake visible, and a field hides a property of the same name.
                const bool hidden = std::ranges::count(members, member.name, &Member::name) > 0;
                if (member.visibility == Visibility::Public && !hidden) members.push_back(&member);
            }
        }
    }
    return members;
}

}  // namespace VelmarTools::ReflectionUtils
