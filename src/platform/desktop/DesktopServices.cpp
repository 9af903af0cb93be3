#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopPublisher.h"

namespace Platform {

void ProvideDesktopPublisher(const DesktopViews& views) {
    AnalyticsService::Provide<DesktopAnalytics>();
    auto& ads = AdService::Provide<DesktopAds>(views);
    auto& publisher = PublisherSdk::Provide<DesktopPublisher>(views.privacy);
    publisher.onGameFinished.Subscribe(ads, &DesktopAds::OnGameFinished);
}

}  // namespace Platform
