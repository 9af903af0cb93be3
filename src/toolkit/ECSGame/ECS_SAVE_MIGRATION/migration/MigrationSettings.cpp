/*
 * Finds a data version's entry by a linear search and decodes its schema on request.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"

#include "engine/core/Log.h"
#include "toolkit/ECSGame/save/DataVersion.h"

namespace VelmarTools::ECSGame::DataMigration {

// The first entry wins if a version is listed twice. The pointer leads into metaDatas, so adding
// or removing entries there can invalidate it.
const MigrationSettings::VersionMetaData* MigrationSettings::Get(int version) const {
    const auto entry = std::ranges::find(metaDatas, version, &VersionMetaData::version);
    return entry == metaDatas.end() ? nullptr : &*entry;
}

const MigrationSettings::VersionMetaData* MigrationSettings::currVersion() const {
    return Get(DataVersion::versionInd());
}

std::optional<WorldMetaData> MigrationSettings::GetMetaData(int version, bool canBeNull) const {
    if (const auto* entry = Get(version)) return WorldMetaData::DecodeFromString(entry->metaData);
    if (!canBeNull) Log::Error("no metadata found for verison {}", version);
    return std::nullopt;
}

}  // namespace VelmarTools::ECSGame::DataMigration
