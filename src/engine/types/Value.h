#pragma once

#include <stdexcept>

#include "engine/types/TypeOf.h"

namespace Engine {

/// Thrown when a `Value` is taken for a type that it is not.
struct InvalidConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An object whose type is known only at run time. Like a pointer, a copy of a `Value` refers to
/// the same object, and a const `Value` does not make that object const.
class Value {
public:
    /// Null.
    Value() = default;

    /// Refers to `object`, which must outlive it; with its run-time type when that is registered.
    template <class T>
    static Value View(const T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const Type* actual = FindRegistered(typeid(object))) {
                return {*actual, const_cast<void*>(dynamic_cast<const void*>(&object)), nullptr};
            }
        }
        return {TypeOf<T>(), const_cast<T*>(&object), nullptr};
    }
    /// Holds a copy of `object`.
    template <class T>
    static Value Of(T object) {
        return Holding(std::make_shared<T>(std::move(object)));
    }
    template <class T>
    static Value Holding(std::shared_ptr<T> object) {
        T* address = object.get();
        return {TypeOf<T>(), address, std::move(object)};
    }
    /// Holds a new object with the type's defaults.
    static Value Create(const Type& type);

    explicit operator bool() const { return address_ != nullptr; }
    /// Throws for a null value.
    const Type& type() const;

    /// Null when the object is not, and does not derive from, a `T`.
    template <class T>
    T* TryAs() const {
        return static_cast<T*>(Cast(TypeOf<T>()));
    }
    template <class T>
    T& As() const {
        return *static_cast<T*>(Require(TypeOf<T>()));
    }
    /// A view of a part of the object, which keeps a held object alive.
    template <class T>
    Value Part(T& part) const {
        return {TypeOf<T>(), &part, storage_};
    }

    void Assign(const Value& source) const;
    /// Holds a copy of the object.
    Value Copy() const;
    /// Throws when the type has no such field.
    Value Field(std::string_view name) const;

    /// For integers, characters, bools and enumerations. Setting is refused when it does not fit.
    std::int64_t integer() const;
    bool SetInteger(std::int64_t value) const;

    /// For lists, maps and optionals.
    std::size_t size() const;
    Value At(std::size_t index) const;
    void Resize(std::size_t size) const;
    /// For maps. `Insert` gives the entry of that key, which it adds when needed.
    const std::string& KeyAt(std::size_t index) const;
    Value Insert(const std::string& key) const;

private:
    Value(const Type& type, void* address, std::shared_ptr<void> storage)
        : type_(&type), address_(address), storage_(std::move(storage)) {}

    static const Type* FindRegistered(const std::type_info& id);
    void* Cast(const Type& target) const;
    void* Require(const Type& target) const;

    const Type* type_ = nullptr;
    void* address_ = nullptr;
    std::shared_ptr<void> storage_;
};

}  // namespace Engine
