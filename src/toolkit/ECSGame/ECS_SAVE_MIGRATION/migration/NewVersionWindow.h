#pragma once

#include "toolkit/UI/windows/Window.h"

namespace Engine {
class Label;
}

namespace VelmarTools::ECSGame::DataMigration {

/// The release notes of MigrationSettings, a page per version that has any.
class NewVersionWindow : public Window {
public:
    static inline Ref<NewVersionWindow> instance;

    /// Shows the first notes after versionFrom, up to versionTo, or hides the window without any.
    static void Show(int versionFrom, int versionTo);
    /// Turns the page.
    void OnClosePressed() override;

    /// Either may be empty.
    Ref<Label> title;
    Ref<Label> whatsNew;

private:
    int versionFrom_ = 0;
    int versionTo_ = 0;
};

}  // namespace VelmarTools::ECSGame::DataMigration
