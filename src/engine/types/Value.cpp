/*
 * Carries out the operations of `Value` by looking them up in the description of its type. Casts
 * climb the registered supertypes, and `Need` turns an operation that the type lacks into an
 * `InvalidConversionError`. Values for elements share the storage of their container, so they keep
 * it alive.
 */
#include "engine/types/Value.h"

#include <fmt/format.h>

#include "engine/types/TypeRegistry.h"

namespace Engine {
namespace {

// Searches depth first, adjusting the address at each step, and the first path that reaches the
// target wins. A C++ base that was not registered as a supertype is not found.
void* Upcast(const Type& from, void* address, const Type& target) {
    if (&from == &target) return address;
    for (const Type::Base& super : from.supertypes) {
        if (void* result = Upcast(*super.type, super.upcast(address), target)) return result;
    }
    return nullptr;
}

template <class Operation>
Operation Need(const Type& type, Operation TypeOperations::*which, std::string_view purpose) {
    const Operation operation = type.operations.*which;
    if (!operation) throw InvalidConversionError(fmt::format("a {} cannot {}", type.name, purpose));
    return operation;
}

}  // namespace

Value Value::Create(const Type& type) {
    auto storage = Need(type, &TypeOperations::create, "be created")();
    void* address = storage.get();
    return {type, address, std::move(storage)};
}

// Lets the template `View` ask the registry without its header including it.
const Type* Value::FindRegistered(const std::type_info& id) {
    return TypeRegistry::Find(id);
}

const Type& Value::type() const {
    if (!type_) throw InvalidConversionError("the value is null");
    return *type_;
}

void* Value::Cast(const Type& target) const {
    return type_ ? Upcast(*type_, address_, target) : nullptr;
}

void* Value::Require(const Type& target) const {
    if (void* address = Cast(target)) return address;
    // For a null value, `type()` throws first, with its own message.
    throw InvalidConversionError(fmt::format("a {} is not a {}", type().name, target.name));
}

void Value::Assign(const Value& source) const {
    // The source may be of a derived type; then its base part is copied. A null value on either
    // side throws.
    Need(type(), &TypeOperations::assign, "be assigned")(address_, source.Require(type()));
}

// Needs a type that can be both created and assigned, so it throws for polymorphic types, which
// `Describe` gives no assignment.
Value Value::Copy() const {
    Value copy = Create(type());
    copy.Assign(*this);
    return copy;
}

Value Value::Field(std::string_view name) const {
    if (const Member* field = type().FindField(name)) return field->get(*this);
    throw std::out_of_range(fmt::format("{} has no field {}", type().name, name));
}

std::int64_t Value::integer() const {
    return Need(type(), &TypeOperations::toInteger, "be read as an integer")(address_);
}

bool Value::SetInteger(std::int64_t value) const {
    return Need(type(), &TypeOperations::fromInteger, "be set to an integer")(address_, value);
}

std::size_t Value::size() const {
    return Need(type(), &TypeOperations::size, "be counted")(address_);
}

Value Value::At(std::size_t index) const {
    // `size()` also throws for a null value or a type without elements. The containers set `at`
    // and `elementType` together with `size`, so neither needs a check below.
    if (index >= size()) throw std::out_of_range(fmt::format("there is no element {}", index));
    return {*type_->elementType, type_->operations.at(address_, index), storage_};
}

void Value::Resize(std::size_t size) const {
    Need(type(), &TypeOperations::resize, "be resized")(address_, size);
}

// The index must be below `size()`, as the operation steps an iterator that far without checking.
const std::string& Value::KeyAt(std::size_t index) const {
    return Need(type(), &TypeOperations::keyAt, "have keys")(address_, index);
}

Value Value::Insert(const std::string& key) const {
    void* entry = Need(type(), &TypeOperations::insert, "have keys")(address_, key);
    return {*type_->elementType, entry, storage_};
}

}  // namespace Engine
