/*
 * Puts the desktop implementations behind the platform's service interfaces and hands them their
 * views. The two functions share no state; the one for the publisher also links it to the ads.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopGameService.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopPublisher.h"
#include "platform/desktop/DesktopShare.h"

namespace Platform {

void ProvideDesktopPublisher(const DesktopViews& views) {
    AnalyticsService::Provide<DesktopAnalytics>();
    auto& ads = AdService::Provide<DesktopAds>(views);
    auto& publisher = PublisherSdk::Provide<DesktopPublisher>(views.privacy);
    publisher.frameRateOverlay = views.frameRate;
    // This is how the ads learn of finished games, which their pacing counts on. It needs both
    // services, so it follows both `Provide` calls.
    publisher.onGameFinished.Subscribe(ads, &DesktopAds::OnGameFinished);
}

void ProvideDesktopSystem(const SystemViews& views) {
    MailService::Provide<DesktopMail>();
    PingService::Provide<DesktopPing>();
    NotificationService::Provide<DesktopNotifications>();
    GameService::Provide<DesktopGameService>(views.boards);
    ShareService::Provide<DesktopShare>(views.share);
}

}  // namespace Platform
