#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Value;
struct Type;

enum class TypeKind {
    Primitive,  ///< bool, char16_t, an integer or a floating-point number.
    Text,
    Enum,
    Struct,  ///< A plain value, such as a saved component or a vector.
    Class,
    Interface,
    List,      ///< std::vector
    Map,       ///< std::map from a text
    Optional,  ///< std::optional
    Opaque,    ///< Not registered: references to scene objects and assets, for example.
};

enum class Visibility { Public, Private, Protected, Internal };

/// Attributes that the engine knows. Any other copyable value may serve as one too.
struct Serializable {};
struct NotSerialized {};

/// What a type and its members have in common.
struct Declaration {
    std::string name;
    const Type* declaringType = nullptr;
    Visibility visibility = Visibility::Public;
    std::vector<std::any> attributes;

    /// Null when this very declaration has none.
    template <class Attribute>
    const Attribute* FindAttribute() const {
        for (const std::any& attribute : attributes) {
            if (const auto* match = std::any_cast<Attribute>(&attribute)) return match;
        }
        return nullptr;
    }
};

/// A field or a property. For a static one the object is ignored.
struct Member : Declaration {
    const Type* type = nullptr;
    bool isProperty = false;
    bool isStatic = false;
    /// A field gives a view of itself, a property a copy.
    std::function<Value(const Value& object)> get;
    /// Empty for a read-only property.
    std::function<void(const Value& object, const Value& value)> set;
};

/// A method, a constructor or an indexer's getter.
struct Method : Declaration {
    struct Parameter {
        const Type* type;
        std::string name;
    };

    const Type* returnType = nullptr;  ///< Null for none.
    std::vector<Parameter> parameters;
    const Type* genericArgument = nullptr;  ///< Set on an instance of a method template.
    bool isStatic = false;
    bool isAbstract = false;
    bool isVirtual = false;
    std::function<Value(const Value& object, std::span<const Value> arguments)> call;
};

struct Enumerator {
    std::string name;
    std::int64_t value;
};

/// What the compiler knows of a type, registered or not. What does not apply is null.
struct TypeOperations {
    std::shared_ptr<void> (*create)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    // Integers, characters, bools and enumerations.
    std::int64_t (*toInteger)(const void*) = nullptr;
    bool (*fromInteger)(void*, std::int64_t) = nullptr;  ///< False when it does not fit.
    // Lists, maps and optionals; an optional holds none or one.
    std::size_t (*size)(const void*) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;  ///< A map can only be resized to 0.
    // Maps.
    const std::string& (*keyAt)(const void*, std::size_t) = nullptr;
    void* (*insert)(void*, const std::string& key) = nullptr;
};

/// The run-time description of a type. There is one for each type, so addresses can be compared.
struct Type : Declaration {
    struct Base {
        const Type* type;
        void* (*upcast)(void*);
    };

    /// "Namespace.Outer+Inner". Primitives and texts have the names that save files use.
    std::string fullName;
    TypeKind kind = TypeKind::Opaque;
    const std::type_info* id = nullptr;
    TypeOperations operations;
    const Type* elementType = nullptr;  ///< Of a list, a map or an optional.
    const Type* listType = nullptr;     ///< std::vector of this type, for a registered struct.

    bool isAbstract = false;
    bool isGenericDefinition = false;
    const Type* genericDefinition = nullptr;
    const Type* base = nullptr;
    std::vector<Base> supertypes;  ///< The base and the interfaces that it declares itself.

    // Declared by this type itself, in the order of registration.
    std::vector<Member> fields;
    std::vector<Member> properties;
    std::vector<Method> methods;
    std::vector<Method> constructors;
    std::vector<Enumerator> enumerators;

    /// Lets JSON give a value of this type as a text; false when the text is not one.
    std::function<bool(const Value& target, std::string_view text)> parse;

    /// It is `other`, derives from it or implements it.
    bool Is(const Type& other) const;
    /// The instance fields, those of the bases first.
    std::vector<const Member*> AllFields() const;
    /// An instance field of this type or a base; null when there is none.
    const Member* FindField(std::string_view fieldName) const;
    const Enumerator* FindEnumerator(std::string_view valueName) const;
    const Enumerator* FindEnumerator(std::int64_t value) const;
};

}  // namespace Engine
