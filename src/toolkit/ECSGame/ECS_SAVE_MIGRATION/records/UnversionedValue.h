#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/NameMap.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/Decimal.h"

namespace VelmarTools::ECSGame::DataMigration {

class UnversionedValue;
using FieldMap = NameMap<UnversionedValue>;

/// A saved value that knows nothing of the running build's types: one of the eight primitives, an
/// enumeration value's name, a struct's fields, or none.
class UnversionedValue {
public:
    using Forms = std::variant<std::monostate, bool, uint8_t, char16_t, Decimal, double, float,
                               int32_t, int64_t, std::string, FieldMap>;

    UnversionedValue() = default;
    /// Implicit, as a record is written down as plain values: {{"count", 3}}.
    template <class T>
    requires(!std::same_as<std::decay_t<T>, UnversionedValue> && std::convertible_to<T, Forms>)
        // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the constraint leaves copies be.
        UnversionedValue(T&& value)
        : form_(std::forward<T>(value)) {}

    bool isNone() const { return form_.index() == 0; }

    template <class T>
    const T* TryAs() const {
        return std::get_if<T>(&form_);
    }

    /// Throws unless the value has exactly that type: nothing is widened.
    template <class T>
    const T& As() const {
        if (const T* value = TryAs<T>()) return *value;
        FailConversion(UnversionedValue(T{}));
    }
    template <class T>
    T& As() {
        return const_cast<T&>(std::as_const(*this).As<T>());
    }

    /// For a primitive, its name in a schema.
    std::string_view typeFullName() const;
    std::string ToString() const;

    bool operator==(const UnversionedValue& other) const;

private:
    [[noreturn]] void FailConversion(const UnversionedValue& wanted) const;

    Forms form_;
};

}  // namespace VelmarTools::ECSGame::DataMigration
