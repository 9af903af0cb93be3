/*
 * Implements the schema records for structs and enumerations: lookup, comparison, hashing,
 * printing and their binary form. Lookups and comparisons go by name. The hashes sort their input
 * first, so the order of fields or values does not affect them, whereas Write and Read keep that
 * order.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/TypeMetaData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "toolkit/collections/Ordering.h"
#include "toolkit/numbers/Hashing.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

using Utils::ToHash;

std::string PrintItems(const std::vector<std::string>& items, std::string_view separator) {
    return items.empty() ? "NoItems" : fmt::to_string(fmt::join(items, separator));
}

// Gives the values of source that other lacks, in the order of source. The argument order matters,
// as SameAs and GetDiffs build on it.
std::vector<std::string> ValuesMissingFrom(const EnumMetaData& other, const EnumMetaData& source) {
    std::vector<std::string> missing = source.values;
    std::erase_if(missing, [&](const std::string& value) { return other.Has(value); });
    return missing;
}

}  // namespace

// The pointer leads into fields and goes stale when that vector is changed.
const FieldMetaData* SerializedStructMetaData::FindField(std::string_view fieldName) const {
    const auto field = std::ranges::find(fields, fieldName, &FieldMetaData::name);
    return field == fields.end() ? nullptr : &*field;
}

std::string SerializedStructMetaData::GetFieldTypeFullName(std::string_view fieldName,
                                                           bool logErrors) const {
    if (const auto* field = FindField(fieldName)) return field->typeFullName;
    if (logErrors) {
        Engine::Log::Error("cant find field {} type, it does not exist in {}", fieldName, fullName);
    }
    // An unknown field gives an empty name, whether or not it was logged.
    return "";
}

int32_t SerializedStructMetaData::GetHashCode() {
    // Sorting by name makes the hash the same for fields a, b and b, a. The type is hashed along
    // with the name, so a field that changes its type should change the result.
    const int64_t fieldsHash =
        ToHash(Utils::SortedBy(fields, &FieldMetaData::name), [](const FieldMetaData& field) {
            return ToHash(ToHash(field.name), ToHash(field.typeFullName));
        });
    return static_cast<int32_t>(ToHash(fieldsHash, ToHash(fullName)));
}

std::string SerializedStructMetaData::ToString() const {
    std::vector<std::string> items;
    for (const auto& field : fields) items.push_back(field.typeFullName + " " + field.name);
    return fmt::format("{} (fields:{})", fullName, PrintItems(items, ", "));
}

void SerializedStructMetaData::Write(BinaryWriter& writer) const {
    writer.WriteString(fullName);
    // The type goes before the name, and Read depends on that order.
    SerializationUtils::WriteList(fields, writer, [&](const FieldMetaData& field) {
        writer.WriteString(field.typeFullName);
        writer.WriteString(field.name);
    });
}

void SerializedStructMetaData::Read(BinaryReader& reader) {
    fullName = reader.ReadString();
    SerializationUtils::ReadList(fields, reader, [&] {
        // Initializers in braces are evaluated from left to right, so the type is read before the
        // name, as Write put them. Arguments of a function call would have no such guarantee.
        return FieldMetaData{.typeFullName = reader.ReadString(), .name = reader.ReadString()};
    });
}

bool EnumMetaData::Has(std::string_view value) const {
    return std::ranges::find(values, value) != values.end();
}

bool EnumMetaData::SameAs(const EnumMetaData& other) const {
    // Order is ignored: A, B equals B, A. With equal sizes one direction is enough as long as the
    // names within a record are distinct, since a value missing on one side then means one missing
    // on the other.
    return values.size() == other.values.size() && ValuesMissingFrom(*this, other).empty();
}

void EnumMetaData::GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum,
                            std::vector<std::string>& addedValues,
                            std::vector<std::string>& removedValues) {
    // Going from A, B to B, C gives C as added and A as removed. Both output lists are
    // overwritten, not extended.
    addedValues = ValuesMissingFrom(oldEnum, newEnum);
    removedValues = ValuesMissingFrom(newEnum, oldEnum);
}

int32_t EnumMetaData::GetHashCode() {
    // A mere reordering of the values keeps the hash, in line with SameAs.
    const int64_t valuesHash = ToHash(Utils::SortedBy(values, std::identity()),
                                      [](const std::string& value) { return ToHash(value); });
    return static_cast<int32_t>(ToHash(valuesHash, ToHash(fullName)));
}

std::string EnumMetaData::PrintValues(std::string_view separator) const {
    return PrintItems(values, separator);
}

std::string EnumMetaData::ToString() const {
    return fmt::format("{} (values:{})", fullName, PrintValues());
}

void EnumMetaData::Write(BinaryWriter& writer) const {
    writer.WriteString(fullName);
    // The order of the values is kept because CreateUnversionedData takes the first one as the
    // default.
    SerializationUtils::WriteList(values, writer,
                                  [&](const std::string& value) { writer.WriteString(value); });
}

void EnumMetaData::Read(BinaryReader& reader) {
    fullName = reader.ReadString();
    SerializationUtils::ReadList(values, reader, [&] { return reader.ReadString(); });
}

}  // namespace VelmarTools::ECSGame::DataMigration
