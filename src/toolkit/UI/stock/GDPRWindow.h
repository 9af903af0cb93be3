#pragma once

#include "toolkit/UI/windows/Window.h"
#include "toolkit/UI/windows/WindowPrefabSettings.h"

namespace VelmarTools::UI {

/// Asks for consent to the use of personal data.
class GDPRWindow : public Window {};

struct GDPRWindowPrefabSettings : WindowPrefabSettings<GDPRWindow> {
    std::string title() const override { return "GDPR window"; }
    std::string defaultPath() const override { return "GDPRWindow"; }
};

}  // namespace VelmarTools::UI
