/*
 * Saves and loads one entity's components and buffers in a form that only the matching schema can
 * decode. Types are written as positions in the schema's lists, and struct fields as bare values
 * in schema order, so Read must be given the same schema as Write. Structs recurse through
 * WriteUnversioned and ReadUnversioned, and reading charges its work to the ReadLimits passed
 * down.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedEntity.h"

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/ReadLimits.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/PrimitiveTypes.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

using Records = std::vector<SerializedStructMetaData>;

// A plain suffix test with no regard for name boundaries: "Health" also matches "Game.MaxHealth".
template <class T>
bool AnyNameEndsWith(const NameMap<T>& map, std::string_view suffix) {
    return std::ranges::any_of(map,
                               [&](const auto& entry) { return entry.first.ends_with(suffix); });
}

// A count, then for each entry, in the schema's order, its type's position there and its value.
template <class T, class WriteValue>
void WriteEntries(const NameMap<T>& entries, const Records& records, BinaryWriter& writer,
                  WriteValue writeValue) {
    writer.WriteInt32(static_cast<int32_t>(entries.size()));
    size_t left = entries.size();
    // Walks the schema rather than the map, so the output doesn't depend on insertion order. With
    // schema types A, B, C and an entity holding C and A, it writes 2, then 0 and A's value, then
    // 2 and C's value. The loop ends early once all entries are written.
    for (int32_t i = 0; left > 0 && i < std::ssize(records); ++i) {
        const T* value = entries.Find(records[i].fullName);
        if (!value) continue;
        writer.WriteInt32(i);
        writeValue(*value, records[i]);
        --left;
    }
    // Entries left over have no position to be written as. By now the count and the known entries
    // are already in the writer.
    if (left > 0) throw FormatError("An entity holds a type that its schema lacks");
}

template <class T, class ReadValue>
void ReadEntries(NameMap<T>& entries, const Records& records, BinaryReader& reader,
                 ReadLimits& limits, ReadValue readValue) {
    entries.clear();
    for (int left = reader.ReadCount(); left > 0; --left) {
        const int32_t index = reader.ReadInt32();
        if (index < 0 || index >= std::ssize(records)) throw FormatError("Invalid type index");
        const SerializedStructMetaData& record = records[index];
        // Charged before the value is read. The last term pays for the names that Add compares in
        // its search for a duplicate; a type listed twice makes Add throw.
        limits.Spend(sizeof(typename NameMap<T>::Entry) + record.fullName.size() + entries.size());
        entries.Add(record.fullName, readValue(record));
    }
}

size_t TypeCount(const WorldMetaData& meta) {
    return meta.components.size() + meta.buffers.size() + meta.serializedStructs.size() +
           meta.enums.size();
}

}  // namespace

bool UnversionedEntity::HasComponent(std::string_view componentName) const {
    return AnyNameEndsWith(components, componentName);
}

bool UnversionedEntity::HasBuffer(std::string_view bufferName) const {
    return AnyNameEndsWith(buffers, bufferName);
}

void UnversionedEntity::Write(BinaryWriter& writer, const WorldMetaData& meta) const {
    const auto writeStruct = [&](const FieldMap& value, const SerializedStructMetaData& record) {
        WriteUnversioned(value, record, writer, meta);
    };
    WriteEntries(components, meta.components, writer, writeStruct);
    WriteEntries(buffers, meta.buffers, writer, [&](const auto& elements, const auto& record) {
        SerializationUtils::WriteList(elements, writer,
                                      [&](const FieldMap& value) { writeStruct(value, record); });
    });
}

// Replaces what both maps held. If reading throws, the entity may be left partly filled.
void UnversionedEntity::Read(BinaryReader& reader, const WorldMetaData& meta, ReadLimits& limits) {
    const auto readStruct = [&](const SerializedStructMetaData& record) {
        return ReadUnversioned(record, reader, meta, limits);
    };
    ReadEntries(components, meta.components, reader, limits, readStruct);
    ReadEntries(buffers, meta.buffers, reader, limits, [&](const auto& record) {
        std::vector<FieldMap> elements;
        // An element whose struct has no fields takes no bytes in the file, but readStruct still
        // charges for its FieldMap, so a huge count of such elements runs into the limit.
        SerializationUtils::ReadList(elements, reader, [&] { return readStruct(record); });
        return elements;
    });
}

// The schema drives the loop: a field missing from the value throws in At, and one that the schema
// doesn't name is not written.
void UnversionedEntity::WriteUnversioned(const FieldMap& value,
                                         const SerializedStructMetaData& valueMeta,
                                         BinaryWriter& writer, const WorldMetaData& meta) {
    for (const auto& [type, name] : valueMeta.fields) {
        const UnversionedValue& field = value.At(name);
        if (const auto* nested = meta.GetAnyStructMeta(type)) {
            WriteUnversioned(field.As<FieldMap>(), *nested, writer, meta);
        } else if (meta.IsEnum(type)) {
            writer.WriteString(field.As<std::string>());
        } else {
            // No type name is passed along, so the field must already hold the form that the
            // schema names for it.
            WorldMetaDataUtils::WritePrimitive(writer, field);
        }
    }
}

FieldMap UnversionedEntity::ReadUnversioned(const SerializedStructMetaData& valueMeta,
                                            BinaryReader& reader, const WorldMetaData& meta,
                                            ReadLimits& limits) {
    // Counted before any recursion, so a struct that contains itself ends in an error at the 33rd
    // level instead of exhausting the stack.
    limits.Enter();
    // Spent ahead of reserve, so that an oversized field list is refused before its memory is
    // allocated.
    limits.Spend(sizeof(FieldMap) + valueMeta.fields.size() * sizeof(FieldMap::Entry));
    FieldMap value;
    value.reserve(valueMeta.fields.size());
    for (const auto& [type, name] : valueMeta.fields) {
        // Covers the strings, the type lookups and Add's duplicate check. For the third field,
        // "count" of "System.Int32", in a schema of 40 types, that is 5 + 12 + 40 + 2 = 59 units.
        limits.Spend(name.size() + type.size() + TypeCount(meta) + value.size());
        if (const auto* nested = meta.GetAnyStructMeta(type)) {
            value.Add(name, ReadUnversioned(*nested, reader, meta, limits));
        } else if (meta.IsEnum(type)) {
            value.Add(name, reader.ReadString());
        } else {
            value.Add(name, WorldMetaDataUtils::ReadPrimitive(reader, type));
        }
    }
    limits.Leave();
    return value;
}

}  // namespace VelmarTools::ECSGame::DataMigration
