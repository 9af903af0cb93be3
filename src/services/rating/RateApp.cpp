/*
 * Opens the Android store link from the share settings, either directly or through a button, whose
 * onPressed is raised even when there is no link to open.
 */
#include "services/rating/RateApp.h"

#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "services/share/ShareButton.h"

namespace VelmarTools {

void RateApp::Open() {
    const std::string link = Share::ShareSettings::instance().androidLink();
    if (link.empty()) return Log::Info("The game has no store page");
    Device::OpenUrl(link);
}

void RateAppButton::OnCreate() {
    button->onClick.Subscribe(*this, &RateAppButton::OnRatePressed);
}

void RateAppButton::OnRatePressed() {
    RateApp::Open();
    onPressed.Raise();
}

}  // namespace VelmarTools
