/*
 * Opens the settings window with the prefab from its settings, and applies the fonts and pictures
 * configured there. A separate button component leads to the same opening call.
 */
#include "toolkit/UI/stock/SettingsWindow.h"

namespace VelmarTools::UI {

void SettingsWindow::Show() {
    Window::Show<SettingsWindow>(settings().window.prefab);
}

void SettingsCustomization::Customize() {
    const SettingsModuleSettings& look = config();
    SetFont(header, look.headerFont);
    SetFont(info, look.infoFont);
    // One font serves the whole list; likewise, each image list below shares one picture.
    for (const auto& caption : captions) SetFont(caption, look.captionFont);
    SetPic(window, look.windowPic);
    SetPic(cross, look.crossPic);
    for (const auto& image : ons) SetPic(image, look.onPic);
    for (const auto& image : offs) SetPic(image, look.offPic);
    for (const auto& image : stars) SetPic(image, look.starsPic);
}

void OpenSettings::OnCreate() {
    if (button) button->onClick.Subscribe(*this, &OpenSettings::OnOpenSettingsPressed);
}

}  // namespace VelmarTools::UI
