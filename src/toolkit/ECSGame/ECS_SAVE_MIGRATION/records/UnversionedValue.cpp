/*
 * Gives a saved value its type name, its text, its comparison and its conversion error, all based
 * on which form the variant currently holds.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedValue.h"

#include <fmt/format.h>

#include <array>

#include "toolkit/text/Utf16.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

// In the order of the forms. The primitives' names are part of the file format.
constexpr std::array<std::string_view, std::variant_size_v<UnversionedValue::Forms>> typeNames = {
    "none",           "System.Boolean", "System.Byte",   "System.Char",
    "System.Decimal", "System.Double",  "System.Single", "System.Int32",
    "System.Int64",   "System.String",  "FieldMap",
};

// An exact overload wins over the generic one, which is left with the numbers and strings.
// Booleans need their own for the capital letter, and a char16_t to come out as UTF-8 text. A
// struct yields just the name FieldMap, not its contents.
struct TextForm {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(char16_t value) const { return ToUtf8(std::u16string(1, value)); }
    std::string operator()(const Decimal& value) const { return value.ToString(); }
    std::string operator()(const FieldMap&) const { return std::string(typeNames.back()); }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

std::string_view UnversionedValue::typeFullName() const {
    return typeNames[form_.index()];
}

std::string UnversionedValue::ToString() const {
    return std::visit(TextForm(), form_);
}

// Equal only if the form matches too: an int32_t 3 differs from an int64_t 3.
bool UnversionedValue::operator==(const UnversionedValue& other) const {
    return form_ == other.form_;
}

// Only the type of `wanted` matters; As passes a default value of it.
void UnversionedValue::FailConversion(const UnversionedValue& wanted) const {
    throw std::invalid_argument(
        fmt::format("a saved {} cannot be taken as {}", typeFullName(), wanted.typeFullName()));
}

}  // namespace VelmarTools::ECSGame::DataMigration
