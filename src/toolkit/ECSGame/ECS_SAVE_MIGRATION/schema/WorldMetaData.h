#pragma once

#include <map>
#include <optional>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/TypeMetaData.h"

namespace VelmarTools::ECSGame::DataMigration {

using ShortNames = std::map<std::string, std::string>;  ///< By full name.

/// The schema of one data version: every type whose values can stand in a save file. Readers go by
/// names, so the order of types and fields is free to change between builds.
class WorldMetaData : public IBinarySerializable {
public:
    static constexpr int32_t invalidVersion = -1;

    /// The running build's schema.
    static WorldMetaData CreateCurrent();

    /// The version and a copy of it as a check; a mismatch reads as invalidVersion.
    void WriteVersion(BinaryWriter& writer) const;
    static int32_t ReadVersion(BinaryReader& reader);
    /// The four lists, without the version.
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;

    /// Version and lists as Base64. An empty text holds no schema.
    std::string EncodeToString() const;
    static std::optional<WorldMetaData> DecodeFromString(std::string_view str);

    const SerializedStructMetaData* GetComponentMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetBufferMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetSerializedStructMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetAnyStructMeta(std::string_view fullName) const;
    const EnumMetaData* GetEnumMeta(std::string_view fullName) const;

    bool IsComponent(std::string_view name) const { return GetComponentMeta(name); }
    bool IsBuffer(std::string_view name) const { return GetBufferMeta(name); }
    bool IsSerializedStruct(std::string_view name) const { return GetSerializedStructMeta(name); }
    bool IsEnum(std::string_view name) const { return GetEnumMeta(name); }

    /// For every type, primitives included, its name with only as many namespaces as it takes to be
    /// unique: "A.B.Level+State" is Level_State, or else BLevel_State. Throws when none does.
    ShortNames CreateShortNames() const;
    static std::string ToWriteableFullName(std::string typeFullName);

    /// Hashing, and so comparing, leaves every list sorted by name.
    int32_t GetHashCode();
    bool Equals(WorldMetaData* other);
    friend bool operator==(WorldMetaData& a, WorldMetaData& b) { return a.Equals(&b); }

    std::string ToString() const;

    int32_t version = 0;
    std::vector<SerializedStructMetaData> components;
    std::vector<SerializedStructMetaData> serializedStructs;  ///< Used as fields of other types.
    std::vector<SerializedStructMetaData> buffers;
    std::vector<EnumMetaData> enums;
};

}  // namespace VelmarTools::ECSGame::DataMigration
