#pragma once

#include <string>

#include "toolkit/UI/windows/Window.h"
#include "toolkit/UI/windows/WindowCustomization.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::UI {

class MessageWindow : public Window {
public:
    Ref<Label> message;

    /// Without `prefab`, the template "MessageWindow" serves.
    static void Show(std::string message, Ref<MessageWindow> prefab = nullptr);
};

/// Asset paths; an empty one leaves the window as it was built.
struct MessageWindowSettings : SettingsScriptable<MessageWindowSettings> {
    std::string headerFont, messageFont, okFont;
    std::string windowPic, buttonPic;
};

class MessageWindowCustomization : public WindowCustomization {
public:
    Ref<Label> header, message, okText;
    Ref<Image> window, button;

    void Customize() override;
};

}  // namespace VelmarTools::UI
