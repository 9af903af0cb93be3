#pragma once

#include <functional>
#include <string>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MetaDataChange.h"

namespace VelmarTools::ECSGame::DataMigration::MigrationManager {

/// Reports added components, removed components, added buffers, removed buffers, then the fields of
/// each surviving component and buffer element. Types match by full name, fields by name.
void IterateMetaDataDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta,
                          const std::function<void(const MetaDataChange&)>& onChange);

/// Appends a line per difference and returns their number.
int LogDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta, std::string& sb);

}  // namespace VelmarTools::ECSGame::DataMigration::MigrationManager
