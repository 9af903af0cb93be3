/*
 * Ties together the stock settings window, its prefab, its look and a button that opens it. Prefab
 * and look sit in one settings instance, which the opening code and the customization both reach
 * through `SettingsWindow::settings()`.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "toolkit/UI/windows/Window.h"
#include "toolkit/UI/windows/WindowCustomization.h"
#include "toolkit/UI/windows/WindowPrefabSettings.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::UI {

// Declared ahead because the prefab settings need the name as a template argument, while the
// window itself returns a type that holds those settings.
class SettingsWindow;

struct SettingsWindowPrefabSettings : WindowPrefabSettings<SettingsWindow> {
    std::string title() const override { return "Settings window"; }
    std::string defaultPath() const override { return "SettingsWindow"; }
};

/// Fonts and pictures are asset paths; an empty one leaves the window as it was built.
struct SettingsModuleSettings : SettingsScriptable<SettingsModuleSettings> {
    SettingsWindowPrefabSettings window;
    std::string headerFont, captionFont, infoFont;
    std::string windowPic, crossPic, onPic, offPic, starsPic;
};

/// Its switches are `ToggleView`s.
class SettingsWindow : public Window {
public:
    static SettingsModuleSettings& settings() { return SettingsModuleSettings::instance(); }
    static void Show();
};

class SettingsCustomization : public WindowCustomization {
public:
    Ref<Label> header;
    // Lists rather than single references, so a layout can have as many captions and switch images
    // as it likes without new settings.
    std::vector<Ref<Label>> captions;
    Ref<Label> info;
    Ref<Image> window, cross;
    std::vector<Ref<Image>> ons, offs, stars;

    static const SettingsModuleSettings& config() { return SettingsWindow::settings(); }
    void Customize() override;
};

class OpenSettings : public Component {
public:
    Ref<Button> button;

    // The click is subscribed through this virtual method, so an override also takes effect for
    // the button.
    virtual void OnOpenSettingsPressed() { SettingsWindow::Show(); }

protected:
    void OnCreate() override;
};

}  // namespace VelmarTools::UI
