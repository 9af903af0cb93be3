/*
 * Builds one `Type` for each C++ type on first use, with operations that work on untyped
 * addresses. `TypeOf` keeps the result in a static, `Describe` fills it from what the compiler
 * knows, and the `DescribeContainer` overloads add element access for lists, optionals and
 * string-keyed maps. An operation that a type cannot support is left unset, which `Value` checks
 * before calling.
 */
#pragma once

#include <map>
#include <optional>
#include <type_traits>

#include "engine/types/Type.h"

namespace Engine {

/// The description of `T`. Until `T` is registered it has a name and operations, but no members.
template <class T>
const Type& TypeOf();

namespace TypeDetail {

/// Gives primitives and texts their fixed names, and everything else its name in the code.
void Name(Type& type);

template <class T>
void DescribeContainer(Type&, T*) {}

// `std::vector<bool>` packs its elements into bits, so there is no address for `at` to return; it
// falls back to the empty overload above.
template <class T>
requires(!std::is_same_v<T, bool>) void DescribeContainer(Type& type, std::vector<T>*) {
    using List = std::vector<T>;
    type.kind = TypeKind::List;
    type.elementType = &TypeOf<T>();
    auto& ops = type.operations;
    ops.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    ops.at = [](void* list, std::size_t i) -> void* { return &static_cast<List*>(list)->at(i); };
    // Resizing may move the elements, so addresses taken through `at` before it must not be used
    // afterwards.
    ops.resize = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); };
}

template <class T>
void DescribeContainer(Type& type, std::optional<T>*) {
    using Optional = std::optional<T>;
    type.kind = TypeKind::Optional;
    type.elementType = &TypeOf<T>();
    auto& ops = type.operations;
    ops.size = [](const void* p) {
        return std::size_t{static_cast<const Optional*>(p)->has_value()};
    };
    ops.at = [](void* p, std::size_t) -> void* { return &static_cast<Optional*>(p)->value(); };
    ops.resize = [](void* p, std::size_t size) {
        auto& optional = *static_cast<Optional*>(p);
        // A value that is already there is kept. Sizes above 0 all mean one element: an empty
        // optional resized to 3 holds `T()` and then reports a size of 1.
        optional = size ? Optional(optional.value_or(T())) : std::nullopt;
    };
}

template <class T>
void DescribeContainer(Type& type, std::map<std::string, T>*) {
    using Map = std::map<std::string, T>;
    type.kind = TypeKind::Map;
    type.elementType = &TypeOf<T>();
    auto& ops = type.operations;
    ops.size = [](const void* map) { return static_cast<const Map*>(map)->size(); };
    // Entries are counted in key order from the first, so reaching entry `i` takes `i` steps.
    ops.at = [](void* map, std::size_t i) -> void* {
        return &std::next(static_cast<Map*>(map)->begin(), i)->second;
    };
    ops.keyAt = [](const void* map, std::size_t i) -> const std::string& {
        return std::next(static_cast<const Map*>(map)->begin(), i)->first;
    };
    // The map is emptied whatever the size, since new entries need a key and come in through
    // `insert`.
    ops.resize = [](void* map, std::size_t) { static_cast<Map*>(map)->clear(); };
    ops.insert = [](void* map, const std::string& key) -> void* {
        return &(*static_cast<Map*>(map))[key];
    };
}

template <class T>
Type Describe() {
    Type type;
    type.id = &typeid(T);
    type.isAbstract = std::is_abstract_v<T>;
    auto& ops = type.operations;
    if constexpr (std::is_default_constructible_v<T>) {
        ops.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    // Polymorphic types get no assignment, because through a base it would copy just the base's
    // part of a derived object.
    if constexpr (std::is_copy_assignable_v<T> && !std::is_polymorphic_v<T>) {
        ops.assign = [](void* to, const void* from) {
            *static_cast<T*>(to) = *static_cast<const T*>(from);
        };
    }
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        ops.toInteger = [](const void* p) { return std::int64_t(*static_cast<const T*>(p)); };
        ops.fromInteger = [](void* p, std::int64_t value) {
            // The value has to survive the way there and back. For a byte, 300 becomes 44, which
            // differs, so the target stays untouched and the result is false. An enumeration is
            // not checked for having an enumerator of that value.
            const bool fits = std::int64_t(static_cast<T>(value)) == value;
            if (fits) *static_cast<T*>(p) = static_cast<T>(value);
            return fits;
        };
    }
    if constexpr (std::is_enum_v<T>) type.kind = TypeKind::Enum;
    // The null pointer is never read; its type alone selects the overload.
    DescribeContainer(type, static_cast<T*>(nullptr));
    Name(type);
    return type;
}

}  // namespace TypeDetail

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_same_v<T, std::remove_cvref_t<T>>) {
        // The address of this static is the identity of the type, and casts compare it. It is not
        // const, because the registry writes to it.
        static Type type = TypeDetail::Describe<T>();
        return type;
    } else {
        return TypeOf<std::remove_cvref_t<T>>();
    }
}

}  // namespace Engine
