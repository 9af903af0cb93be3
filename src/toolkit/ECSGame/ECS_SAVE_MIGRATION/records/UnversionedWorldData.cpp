/*
 * Turns a whole save file into records and back, and builds new records with default values out of
 * the schema in meta. Loading goes from TryReadFile to StartRead, which takes the header and
 * version, and then to Read, which takes the schema before the entities because each entity is
 * decoded against it. Saving mirrors this: ToBytes puts the version in front of what Write emits.
 * The methods that add components look up types in the same meta, so it has to be filled before
 * they are called.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedWorldData.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/host/Files.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/ReadLimits.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/PrimitiveTypes.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

// The size is tested before the read, so an oversized file is never brought into memory. A missing
// file normally ends in the catch block, because file_size throws for it; the text "it is gone" is
// for a file that vanishes between the two calls.
std::optional<Bytes> TryReadFile(const std::filesystem::path& path, std::string& whyNot) {
    try {
        if (std::filesystem::file_size(path) > ReadLimits::maxFileBytes) {
            // Shifting by 20 turns bytes into MiB: a limit of 3,145,728 bytes would print as 3.
            whyNot = fmt::format("it is larger than the {} MiB that a save may take",
                                 ReadLimits::maxFileBytes >> 20);
            return std::nullopt;
        }
        if (const auto text = Engine::Files::Read(path)) return Bytes(text->begin(), text->end());
        whyNot = "it is gone";
    } catch (const std::system_error& error) {
        whyNot = "it cannot be read: " + error.code().message();
    }
    return std::nullopt;
}

}  // namespace

Bytes UnversionedWorldData::ToBytes() const {
    BinaryWriter writer;
    meta.WriteVersion(writer);
    Write(writer);
    return writer.bytes();
}

std::optional<UnversionedWorldData> UnversionedWorldData::FromBytes(
    std::span<const uint8_t> bytes) {
    auto [reader, version] = StartRead(bytes);
    if (!reader) return std::nullopt;
    UnversionedWorldData world;
    // Read restores only the schema and the entities, so the version found by StartRead has to be
    // carried over here.
    world.meta.version = version;
    world.Read(*reader);
    return world;
}

std::pair<std::optional<BinaryReader>, int32_t> UnversionedWorldData::StartRead(
    std::span<const uint8_t> bytes) {
    BinaryReader reader(bytes);
    const int32_t version = WorldMetaData::ReadVersion(reader);
    if (version == WorldMetaData::invalidVersion) return {std::nullopt, version};
    return {reader, version};
}

bool UnversionedWorldData::SaveVersionIndependant(const std::filesystem::path& path) const {
    try {
        const Bytes bytes = ToBytes();
        Engine::Files::WriteAtomically(path, std::string(bytes.begin(), bytes.end()));
        // Handlers are tried in order, so this one must stand before the general one, which could
        // otherwise report a finished save as failed.
        return true;
    } catch (const Engine::Files::NotDurable& error) {
        Engine::Log::Warning("The game was saved, but may not survive a power cut: {}",
                             error.what());
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("The game was not saved: {}", error.what());
        return false;
    }
}

std::optional<UnversionedWorldData> UnversionedWorldData::LoadVersionIndependant(
    const std::filesystem::path& path, std::string* whyNot) {
    std::string why;
    const auto bytes = TryReadFile(path, why);
    // Damage behind a valid version makes FromBytes throw. That exception passes through to the
    // caller, and whyNot is then left as it was.
    auto world = bytes ? FromBytes(*bytes) : std::nullopt;
    if (bytes && !world) why = "its header holds no valid version";
    if (!world && whyNot) *whyNot = std::move(why);
    return world;
}

// The file is read whole although only its start is decoded, so one above the size limit gives
// invalidVersion too.
int32_t UnversionedWorldData::GetVersionFromSave(const std::filesystem::path& path) {
    std::string ignored;
    const auto bytes = TryReadFile(path, ignored);
    return bytes ? StartRead(*bytes).second : WorldMetaData::invalidVersion;
}

void UnversionedWorldData::Write(BinaryWriter& writer) const {
    meta.Write(writer);
    SerializationUtils::WriteList(
        entities, writer, [&](const UnversionedEntity& entity) { entity.Write(writer, meta); });
}

void UnversionedWorldData::Read(BinaryReader& reader) {
    // One ReadLimits, based on the bytes left before the schema is read, is handed to every entity
    // in turn.
    ReadLimits limits(reader.remaining());
    meta.Read(reader);
    // Reading into a used object replaces its entities instead of appending to them.
    entities.clear();
    // No room is reserved from the count, so a damaged, huge count costs no memory up front.
    for (int left = reader.ReadCount(); left > 0; --left) {
        entities.emplace_back().Read(reader, meta, limits);
    }
}

UnversionedEntity* UnversionedWorldData::GetSingleEntityWithComponent(
    std::string_view componentFullName) {
    const auto entity = std::ranges::find_if(entities, [&](const UnversionedEntity& candidate) {
        return candidate.components.Contains(componentFullName);
    });
    return entity == entities.end() ? nullptr : &*entity;
}

UnversionedEntity& UnversionedWorldData::AddEntity(
    std::initializer_list<std::string_view> componentNames) {
    // The entity is completed aside and appended last, so a throw for an unknown or repeated
    // component leaves the world without a half-built entity.
    UnversionedEntity entity;
    for (const std::string_view name : componentNames) AddComponent(name, entity);
    return entities.emplace_back(std::move(entity));
}

FieldMap& UnversionedWorldData::AddComponent(std::string_view typeFullName,
                                             UnversionedEntity& entity) const {
    if (const auto* record = meta.GetComponentMeta(typeFullName)) {
        return AddComponent(*record, entity);
    }
    throw std::invalid_argument("the schema has no component " + std::string(typeFullName));
}

FieldMap& UnversionedWorldData::AddComponent(const SerializedStructMetaData& record,
                                             UnversionedEntity& entity) const {
    return entity.components.Add(record.fullName, CreateUnversionedDict(record));
}

// Files the old field values under the new name, unchanged and without consulting a schema. Taking
// the old component away is left to the caller.
void UnversionedWorldData::OnComponentRenamed(std::string newTypeFullname,
                                              FieldMap oldComponentValue,
                                              UnversionedEntity& newEntity) {
    newEntity.components.Add(std::move(newTypeFullname), std::move(oldComponentValue));
}

// Calls CreateUnversionedData for each field, which comes back here for nested structs. A record
// with an int32_t and a struct field thus gives a 0 and an inner map of defaults.
FieldMap UnversionedWorldData::CreateUnversionedDict(const SerializedStructMetaData& record) const {
    FieldMap value;
    for (const auto& [type, name] : record.fields) value.Add(name, CreateUnversionedData(type));
    return value;
}

UnversionedValue UnversionedWorldData::CreateUnversionedData(std::string_view typeFullName) const {
    if (const auto* type = WorldMetaDataUtils::GetPrimitiveType(typeFullName)) return type->zero;
    // In a schema made by EnumMetaData::CreateFromType the names are sorted by value, so the first
    // one belongs to 0 where the enumeration has a 0. An enumeration without values makes at()
    // throw.
    if (const auto* record = meta.GetEnumMeta(typeFullName)) return record->values.at(0);
    if (const auto* record = meta.GetAnyStructMeta(typeFullName)) {
        return CreateUnversionedDict(*record);
    }
    Engine::Log::Error("CreateUnversionedData failed to create {}, its not in current metadata",
                       typeFullName);
    return {};
}

}  // namespace VelmarTools::ECSGame::DataMigration
