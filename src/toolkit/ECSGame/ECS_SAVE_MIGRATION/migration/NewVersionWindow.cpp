/*
 * Pages through release notes by searching forward for the next version that has any; closing a
 * page resumes the search after it, until none is left and the window hides.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/NewVersionWindow.h"

#include "engine/ui/Label.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"

namespace VelmarTools::ECSGame::DataMigration {

void NewVersionWindow::Show(int versionFrom, int versionTo) {
    const MigrationSettings& settings = MigrationSettings::instance();
    if (!instance)
        instance = Windows::Get<NewVersionWindow>(settings.newVersionWindow.prefab, false);
    NewVersionWindow& window = *instance;

    // From 3 to 6 with notes only for 5 and 6, this passes over 4, shows 5 and stores 4 as
    // versionFrom_. Closing calls Show(5, 6), which shows 6; closing again hides the window.
    for (; versionFrom < versionTo; ++versionFrom) {
        const auto* entry = settings.Get(versionFrom + 1);
        if (!entry || entry->whatsNew.empty()) continue;
        window.setShown(true);
        window.versionFrom_ = versionFrom;
        window.versionTo_ = versionTo;
        if (window.title) window.title->setText("NEW VERSION " + entry->shownVersion);
        if (window.whatsNew) window.whatsNew->setText(entry->whatsNew);
        return;
    }
    window.setShown(false);
}

void NewVersionWindow::OnClosePressed() {
    Show(versionFrom_ + 1, versionTo_);
}

}  // namespace VelmarTools::ECSGame::DataMigration
