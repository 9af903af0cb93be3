#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/serialization/BinaryStream.h"

namespace Engine {
struct Type;
}

/// The schema's records of single types. Hashing sorts a record's list in place, and so does
/// Equals, which compares hashes.
namespace VelmarTools::ECSGame::DataMigration {

struct FieldMetaData {
    std::string typeFullName;
    std::string name;
};

class SerializedStructMetaData : public IBinarySerializable {
public:
    SerializedStructMetaData() = default;
    SerializedStructMetaData(std::string fullName, std::vector<FieldMetaData> fields)
        : fullName(std::move(fullName)), fields(std::move(fields)) {}
    static SerializedStructMetaData CreateFromType(const Engine::Type& type);

    const FieldMetaData* FindField(std::string_view fieldName) const;
    /// Empty when there is no such field.
    std::string GetFieldTypeFullName(std::string_view fieldName, bool logErrors) const;

    int32_t GetHashCode();
    bool Equals(SerializedStructMetaData& other) { return GetHashCode() == other.GetHashCode(); }
    std::string ToString() const;

    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;

    std::string fullName;
    std::vector<FieldMetaData> fields;
};

class EnumMetaData : public IBinarySerializable {
public:
    EnumMetaData() = default;
    EnumMetaData(std::string fullName, std::vector<std::string> values)
        : fullName(std::move(fullName)), values(std::move(values)) {}
    /// The names in the order of their numbers, taken as unsigned.
    static EnumMetaData CreateFromType(const Engine::Type& type);

    bool Has(std::string_view value) const;
    /// As many values, and every one of the other's among these.
    bool SameAs(const EnumMetaData& other) const;
    static void GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum,
                         std::vector<std::string>& addedValues,
                         std::vector<std::string>& removedValues);

    int32_t GetHashCode();
    bool Equals(EnumMetaData& other) { return GetHashCode() == other.GetHashCode(); }
    std::string PrintValues(std::string_view separator = ", ") const;
    std::string ToString() const;

    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;

    std::string fullName;
    std::vector<std::string> values;
};

/// The first record of that name, or null.
template <class Record>
const Record* FindByFullName(const std::vector<Record>& records, std::string_view fullName) {
    const auto record = std::ranges::find(records, fullName, &Record::fullName);
    return record == records.end() ? nullptr : &*record;
}

}  // namespace VelmarTools::ECSGame::DataMigration
