#pragma once

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"
#include "toolkit/UI/windows/WindowPrefabSettings.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::ECSGame::DataMigration {

class NewVersionWindow;

struct WhatsNewPrefab : WindowPrefabSettings<NewVersionWindow> {
    std::string title() const override { return "What's new window"; }
    std::string defaultPath() const override { return "windows/NewVersionWindow"; }
};

/// The schema and the release notes of every data version. A released entry's schema never changes:
/// saves are migrated only from exactly that schema.
class MigrationSettings : public SettingsScriptable<MigrationSettings> {
public:
    struct VersionMetaData {
        int32_t version = -1;
        std::string metaData;  ///< From WorldMetaData::EncodeToString.
        std::string shownVersion;
        std::string whatsNew;  ///< Empty for no release notes.

        /// For authoring tools.
        bool noWhatsNewOk = false;
        std::string testSave;
        bool noTestSaveOk = false;
        std::string dontForget;
    };

    /// Null without an entry.
    const VersionMetaData* Get(int version) const;
    const VersionMetaData* currVersion() const;
    /// A missing entry is logged unless `canBeNull`.
    std::optional<WorldMetaData> GetMetaData(int version, bool canBeNull) const;

    std::vector<VersionMetaData> metaDatas;
    /// Outside Release builds, every load claims to have migrated from this version; -1 for off.
    int32_t debugShowMigrationFrom = -1;
    WhatsNewPrefab newVersionWindow;
    bool noNewVersionWindowOk = false;  ///< For authoring tools.
};

}  // namespace VelmarTools::ECSGame::DataMigration
