/*
 * Turns C++ types, member pointers and functions into the run-time descriptions that the registry
 * keeps. A `Register...` function enters the type, which resets its description, and returns a
 * builder whose chained calls fill that same `Type` in place. Methods, accessors and constructors
 * pass through `MakeMethod`, which gives them one signature: a target `Value` and a span of
 * argument `Value`s, with a `Value` as the result. Fields go through `AddField` instead, where the
 * setter writes through the view that the getter returns. The order of the chain matters, since
 * several calls change what was added last.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/types/TypeRegistry.h"
#include "engine/types/Value.h"

namespace Engine {

/// Describes a type to the registry:
///
///     RegisterStruct<Level>("Game.Level").With(Serializable()).Field("index", &Level::index);
///
/// `With` and `Access` speak of the member that was added last; before the first, of the type.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type_(type), last_(&type) {}

    template <class Base>
    TypeBuilder& Extends() {
        // The base is recorded twice, here and among the supertypes, because casts between
        // `Value`s walk `supertypes` and do not look at `base`.
        type_.base = &TypeOf<Base>();
        return Implements<Base>();
    }
    template <class Interface>
    TypeBuilder& Implements() {
        // With several bases, a base part may start at another address than the whole object. The
        // step through `T*` lets the compiler adjust the pointer; a cast from `void*` straight to
        // `Interface*` would keep the address as it is.
        const auto upcast = [](void* p) -> void* {
            return static_cast<Interface*>(static_cast<T*>(p));
        };
        type_.supertypes.push_back({&TypeOf<Interface>(), upcast});
        return *this;
    }
    TypeBuilder& Abstract() { return Set(type_.isAbstract, true); }
    /// `T` is an empty tag that stands for a class template.
    TypeBuilder& GenericDefinition() { return Set(type_.isGenericDefinition, true); }
    template <class Definition>
    TypeBuilder& InstanceOf() {
        return Set(type_.genericDefinition, &TypeOf<Definition>());
    }
    template <class Outer>
    TypeBuilder& NestedIn() {
        return Set(type_.declaringType, &TypeOf<Outer>());
    }
    /// `parse` gives an empty optional for a text that is no `T`.
    template <class Parse>
    TypeBuilder& FromText(Parse parse) {
        // A text that does not parse leaves the target as it was and yields false.
        return Set(type_.parse, [parse](const Value& target, std::string_view text) {
            const auto value = parse(text);
            if (value) target.As<T>() = *value;
            return bool(value);
        });
    }

    TypeBuilder& With(std::any attribute) {
        last_->attributes.push_back(std::move(attribute));
        return *this;
    }
    TypeBuilder& Access(Visibility visibility) { return Set(last_->visibility, visibility); }

    template <class F, class Owner>
    TypeBuilder& Field(std::string name, F Owner::*member) {
        // The object may derive from `T`, and `member` may belong to a base of `T`. `Part` refers
        // into the object and shares its storage, so writing to the result changes the object
        // itself.
        return AddField<F>(std::move(name), false, [member](const Value& object) {
            return object.Part(object.As<T>().*member);
        });
    }
    template <class F>
    TypeBuilder& StaticField(std::string name, F* variable) {
        // The object is ignored, so a null `Value` will do for a static field.
        return AddField<F>(std::move(name), true,
                           [variable](const Value&) { return Value::View(*variable); });
    }

    /// The accessors are methods of `T`, or functions for a static property.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(std::string name, Getter getter, Setter setter = nullptr) {
        // The getter must take no parameters, since it is called with an empty span and the
        // wrapper throws for a wrong count. Unlike a field, a property hands out a copy of what
        // the getter returns: changing that copy does not reach the object, which takes a call of
        // `set`.
        const Engine::Method get = Wrap(getter);
        Member& property = Declare(type_.properties, {}, std::move(name));
        property.type = get.returnType;
        property.isProperty = true;
        property.isStatic = get.isStatic;
        property.get = [call = get.call](const Value& object) { return call(object, {}); };
        // Without a setter nothing is assigned to `set`, so users of a property have to expect one
        // that can be read but not written.
        if constexpr (!std::is_null_pointer_v<Setter>) {
            property.set = [call = Wrap(setter).call](const Value& object, const Value& value) {
                call(object, {&value, 1});
            };
        }
        return *this;
    }

    /// A method of `T`, or a function for a static method. An indexer is a method named "Item".
    template <class Function>
    TypeBuilder& Method(std::string name, Function function,
                        std::vector<std::string> parameterNames = {}) {
        // Names are matched by position. Two names for three parameters leave the third one's name
        // empty, while a fourth name makes `at` throw `std::out_of_range`.
        auto& parameters = Declare(type_.methods, Wrap(function), std::move(name)).parameters;
        for (std::size_t i = 0; i < parameterNames.size(); ++i)
            parameters.at(i).name = parameterNames[i];
        return *this;
    }
    /// These two speak of the method that was added last.
    TypeBuilder& Virtual(bool isAbstract = false) {
        // A method must have been added before, as `back()` of an empty list is undefined. This
        // goes by `methods` and not by `last_`, so a field added in between makes no difference
        // here, although it does for `With`.
        type_.methods.back().isAbstract = isAbstract;
        return Set(type_.methods.back().isVirtual, true);
    }
    template <class Argument>
    TypeBuilder& GenericArgument() {
        return Set(type_.methods.back().genericArgument, &TypeOf<Argument>());
    }
    /// The constructor without parameters needs no entry.
    template <class... Args>
    TypeBuilder& Constructor() {
        // There is no object yet, so the target is ignored and the entry counts as static. The
        // `Value` that comes back owns the new object.
        const auto construct = [](const Value&, Args... args) {
            return Value::Holding(std::make_shared<T>(args...));
        };
        Declare(type_.constructors, MakeMethod<T, Args...>(true, construct), type_.name);
        return *this;
    }

private:
    template <class Slot, class V>
    TypeBuilder& Set(Slot& slot, V&& value) {
        slot = std::forward<V>(value);
        return *this;
    }

    // Appending may move the earlier entries of the list. The returned reference and `last_`
    // therefore hold until the next entry is added to the same list, and `last_` is renewed with
    // every entry.
    template <class D>
    D& Declare(std::vector<D>& list, D declaration, std::string name) {
        declaration.name = std::move(name);
        declaration.declaringType = &type_;
        last_ = &list.emplace_back(std::move(declaration));
        return list.back();
    }

    template <class F>
    TypeBuilder& AddField(std::string name, bool isStatic, std::function<Value(const Value&)> get) {
        Member& field = Declare(type_.fields, {}, std::move(name));
        field.type = &TypeOf<F>();
        field.isStatic = isStatic;
        // This copies `get`, so it has to come before the move below. The value is assigned
        // through the view that `get` returns; a value that is not of the field's type, or derived
        // from it, makes `Assign` throw.
        field.set = [get](const Value& object, const Value& value) { get(object).Assign(value); };
        field.get = std::move(get);
        return *this;
    }

    // The caller names `R` and `Args`, and `Invoke` is deduced. `TypeOf` drops const and
    // references, so a parameter `const Level&` is listed as `Level`. For a void `R` the return
    // type is left unset.
    template <class R, class... Args, class Invoke>
    static Engine::Method MakeMethod(bool isStatic, Invoke invoke) {
        Engine::Method method;
        method.isStatic = isStatic;
        method.parameters = {{&TypeOf<Args>(), ""}...};
        if constexpr (!std::is_void_v<R>) method.returnType = &TypeOf<R>();
        method.call = [invoke](const Value& object, std::span<const Value> arguments) {
            if (arguments.size() != sizeof...(Args))
                throw std::invalid_argument("wrong number of arguments");
            // Numbers the arguments at compile time: for the parameters `(int, const
            // std::string&)` this becomes `invoke(object, arguments[0].As<int>(),
            // arguments[1].As<std::string>())`. `As` takes the type itself or one derived from it
            // and throws for others, so numbers are not converted. It gives a reference, so a
            // parameter taken by reference is bound to the caller's own object.
            return [&]<std::size_t... I>(std::index_sequence<I...>) {
                return invoke(object, arguments[I].template As<std::remove_cvref_t<Args>>()...);
            }
            (std::index_sequence_for<Args...>());
        };
        return method;
    }

    // A void result cannot be passed to `Value::Of`, so such a call is made on its own and answers
    // with a null `Value`. A returned reference is copied, because `Of` takes its argument by
    // value.
    template <class Call>
    static Value Boxed(Call call) {
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return {};
        } else {
            return Value::Of(call());
        }
    }

    template <class R, class... Args>
    static Engine::Method Wrap(R (*function)(Args...)) {
        return MakeMethod<R, Args...>(true, [function](const Value&, Args... args) {
            return Boxed([&] { return function(args...); });
        });
    }
    template <class R, class Owner, class... Args>
    static Engine::Method Wrap(R (Owner::*method)(Args...)) {
        return WrapMember<R, Args...>(method);
    }
    template <class R, class Owner, class... Args>
    static Engine::Method Wrap(R (Owner::*method)(Args...) const) {
        return WrapMember<R, Args...>(method);
    }
    // `Owner` is dropped here and the call goes through `T`, so a method inherited from a base of
    // `T` works too.
    template <class R, class... Args, class Pointer>
    static Engine::Method WrapMember(Pointer method) {
        return MakeMethod<R, Args...>(false, [method](const Value& object, Args... args) {
            return Boxed([&] { return (object.As<T>().*method)(args...); });
        });
    }

    Type& type_;
    // Points at the type itself or into one of its member lists; `Declare` says for how long.
    Declaration* last_;
};

/// Full names are written "Namespace.Outer+Inner". An entry lasts until the run ends.
template <class T>
TypeBuilder<T> RegisterType(std::string fullName, TypeKind kind,
                            std::string_view module = TypeRegistry::mainModule) {
    return TypeBuilder<T>(TypeRegistry::Enter(TypeOf<T>(), std::move(fullName), kind, module));
}

template <class T>
TypeBuilder<T> RegisterClass(std::string fullName) {
    return RegisterType<T>(std::move(fullName), TypeKind::Class);
}

template <class T>
TypeBuilder<T> RegisterInterface(std::string fullName) {
    return RegisterType<T>(std::move(fullName), TypeKind::Interface);
}

template <class T>
TypeBuilder<T> RegisterStruct(std::string fullName,
                              std::string_view module = TypeRegistry::mainModule) {
    Type& type = TypeRegistry::Enter(TypeOf<T>(), std::move(fullName), TypeKind::Struct, module);
    // This has to follow `Enter`, which would wipe it. It cannot move into `Describe` either:
    // describing the list asks for `TypeOf<T>`, so asking for the list from there would re-enter a
    // static that is still being initialised.
    type.listType = &TypeOf<std::vector<T>>();
    return TypeBuilder<T>(type);
}

template <class E>
TypeBuilder<E> RegisterEnum(std::string fullName,
                            std::initializer_list<std::pair<const char*, E>> values,
                            std::string_view module = TypeRegistry::mainModule) {
    Type& type = TypeRegistry::Enter(TypeOf<E>(), std::move(fullName), TypeKind::Enum, module);
    // Values are widened to 64 bits, the form in which `Value::integer` gives them, so the two can
    // be compared directly.
    for (const auto& [name, value] : values)
        type.enumerators.push_back({name, std::int64_t(value)});
    return TypeBuilder<E>(type);
}

}  // namespace Engine
