#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedEntity.h"

namespace VelmarTools::ECSGame::DataMigration {

struct Verdict {
    bool ok = true;
    std::string report;  ///< A line per finding.
};

/// A saved world in the form that files are read into and migrations work on. It refers only to its
/// own schema, so any build can hold a save of any version.
class UnversionedWorldData : public IBinarySerializable {
public:
    /// The whole file. Bytes after the last entity are ignored. Nothing when the version check
    /// fails; other damage throws.
    Bytes ToBytes() const;
    static std::optional<UnversionedWorldData> FromBytes(std::span<const uint8_t> bytes);
    /// A reader behind the header and the version; none and -1 when the check fails.
    static std::pair<std::optional<BinaryReader>, int32_t> StartRead(
        std::span<const uint8_t> bytes);

    /// Replaces the file in one step. On failure logs an error and leaves the old file whole.
    bool SaveVersionIndependant(const std::filesystem::path& path) const;
    /// As FromBytes, and nothing when the file cannot be read or is absurdly large. For nothing,
    /// tells `whyNot` the cause.
    static std::optional<UnversionedWorldData> LoadVersionIndependant(
        const std::filesystem::path& path, std::string* whyNot = nullptr);
    /// -1 when the file cannot be read or its version check fails.
    static int32_t GetVersionFromSave(const std::filesystem::path& path);

    /// The schema and the entities, without the version.
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;

    /// Checks every record against `meta`. Throws for a value that is none.
    Verdict Verify() const;

    /// The first such entity, or null.
    UnversionedEntity* GetSingleEntityWithComponent(std::string_view componentFullName);
    /// These add components with default values, and throw for one that `meta` lacks or that the
    /// entity already has.
    UnversionedEntity& AddEntity(std::initializer_list<std::string_view> componentNames = {});
    FieldMap& AddComponent(std::string_view typeFullName, UnversionedEntity& entity) const;
    FieldMap& AddComponent(const SerializedStructMetaData& record, UnversionedEntity& entity) const;
    static void OnComponentRenamed(std::string newTypeFullname, FieldMap oldComponentValue,
                                   UnversionedEntity& newEntity);

    /// Default values: zero, an enumeration's first name, a struct of defaults. An unknown type
    /// logs an error and gives none.
    FieldMap CreateUnversionedDict(const SerializedStructMetaData& record) const;
    UnversionedValue CreateUnversionedData(std::string_view typeFullName) const;

    WorldMetaData meta;
    std::deque<UnversionedEntity> entities;  ///< Appending keeps references valid.
};

}  // namespace VelmarTools::ECSGame::DataMigration
