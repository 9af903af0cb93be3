#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Engine {

[[noreturn]] void ThrowMissingObject(const std::type_info& type, Handle handle);

/// A reference that is safe to keep: false once its object is gone, and using it then throws
/// `MissingObjectError`. `T` is an `Object`, or an interface that one implements; it may be
/// incomplete where the `Ref` is only declared or copied.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : handle_(HandleOf(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : handle_(HandleOf(&object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : handle_(other.handle()) {}

    Ref(const Ref& other) : handle_(CopyScope::Translate(other.handle_)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    /// Null when empty or gone. Do not keep the pointer past the current call.
    T* get() const {
        Object* object = Object::Find(handle_);
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    T& operator*() const {
        T* object = get();
        if (!object) ThrowMissingObject(typeid(T), handle_);
        return *object;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Object::Find(handle_) != nullptr; }

    /// Empty when the object is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Object::Find(handle_));
    }

    Handle handle() const { return handle_; }

    /// References to nothing are all equal, whether they are empty or their objects are gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Object::Find(handle_) == Object::Find(other.handle());
    }
    template <class U>
    bool operator==(const U* object) const {
        return get() == object;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    static Handle HandleOf(U* object) {
        if (!object) return {};
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(object)->handle();
        } else {
            return dynamic_cast<const Object&>(*object).handle();
        }
    }

    Handle handle_;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
