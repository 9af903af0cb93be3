#pragma once

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedValue.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"

namespace VelmarTools::ECSGame::DataMigration {

class ReadLimits;

/// One saved entity. Both maps are keyed by full type names.
class UnversionedEntity {
public:
    /// Both match the end of a name, so a short name will do.
    bool HasComponent(std::string_view componentName) const;
    bool HasBuffer(std::string_view bufferName) const;

    /// Calls action(T&) on one field. False when the component or the field is missing.
    template <class T, class Action>
    bool Change(std::string_view componentFullName, std::string_view fieldName, Action action) {
        FieldMap* component = components.Find(componentFullName);
        UnversionedValue* value = component ? component->Find(fieldName) : nullptr;
        if (!value) return false;
        if (!value->isNone()) action(value->As<T>());
        return true;
    }

    void Write(BinaryWriter& writer, const WorldMetaData& meta) const;
    void Read(BinaryReader& reader, const WorldMetaData& meta, ReadLimits& limits);

    /// One struct value: its fields in the order of `valueMeta`, with no names or tags.
    static void WriteUnversioned(const FieldMap& value, const SerializedStructMetaData& valueMeta,
                                 BinaryWriter& writer, const WorldMetaData& meta);
    static FieldMap ReadUnversioned(const SerializedStructMetaData& valueMeta, BinaryReader& reader,
                                    const WorldMetaData& meta, ReadLimits& limits);

    bool operator==(const UnversionedEntity&) const = default;

    NameMap<FieldMap> components;
    NameMap<std::vector<FieldMap>> buffers;
};

}  // namespace VelmarTools::ECSGame::DataMigration
