/*
 * Describes the running build's saved types as a WorldMetaData. CreateCurrent asks
 * WorldMetaDataUtils for each group of types and RecordsOf turns every type into a record through
 * its CreateFromType.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "toolkit/ECSGame/save/DataVersion.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

template <class Record>
std::vector<Record> RecordsOf(const WorldMetaDataUtils::Types& types) {
    std::vector<Record> records;
    records.reserve(types.size());
    for (const Type* type : types) records.push_back(Record::CreateFromType(*type));
    return records;
}

}  // namespace

SerializedStructMetaData SerializedStructMetaData::CreateFromType(const Type& type) {
    SerializedStructMetaData record(type.fullName, {});
    // LoadFields walks the same list of fields, which keeps this schema and the records made from
    // live values in step.
    for (const Member* field : WorldMetaDataUtils::GetFieldsToSerialize(type)) {
        record.fields.push_back({.typeFullName = field->type->fullName, .name = field->name});
    }
    return record;
}

EnumMetaData EnumMetaData::CreateFromType(const Type& type) {
    // Works on a copy, because the names are moved out below.
    std::vector<Enumerator> enumerators = type.enumerators;
    // The cast sorts negative values behind all others: -1, 0, 1 becomes 0, 1, -1. Being stable,
    // the sort keeps enumerators of equal value in their declared order.
    std::ranges::stable_sort(enumerators, {}, [](const Enumerator& enumerator) {
        return static_cast<uint64_t>(enumerator.value);
    });
    EnumMetaData record(type.fullName, {});
    for (Enumerator& enumerator : enumerators) record.values.push_back(std::move(enumerator.name));
    return record;
}

WorldMetaData WorldMetaData::CreateCurrent() {
    WorldMetaData meta;
    meta.version = DataVersion::versionInd();
    meta.components = RecordsOf<SerializedStructMetaData>(WorldMetaDataUtils::componentTypes());
    meta.serializedStructs =
        RecordsOf<SerializedStructMetaData>(WorldMetaDataUtils::serializedStructs());
    meta.buffers = RecordsOf<SerializedStructMetaData>(WorldMetaDataUtils::bufferItemTypes());
    meta.enums = RecordsOf<EnumMetaData>(WorldMetaDataUtils::enumTypes());
    return meta;
}

}  // namespace VelmarTools::ECSGame::DataMigration
