/*
 * Puts the config's optional interstitial before the settings window's ordinary close, and leads
 * the privacy button to the screen that the publisher's SDK shows.
 */
#include "game/windows/BrovaSettingsWindow.h"

#include "game/GameConfig.h"
#include "platform/publisher/PublisherSdk.h"
#include "services/ads/AdRequests.h"

namespace Brova {

void BrovaSettingsWindow::OnClosePressed() {
    RequestInterstitial(
        *this, AdPlacement::close_settins, [this] { Window::OnClosePressed(); },
        GameConfig::instance->FsOnWindowClose);
}

void BrovaGDPRView::OnCreate() {
    privacyPolicy->onClick.Subscribe(
        *this, [] { Platform::PublisherSdk::current().ShowPrivacySettings(); });
}

}  // namespace Brova
