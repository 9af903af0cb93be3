/*
 * Puts ad requests through common checks before they reach the ad service, and applies remote
 * settings at startup. When the SDK reports that it is ready, remote values go into GameConfig and
 * a poll starts that keeps the rewarded state current. The first frame sets the level orders and
 * then starts the windows. A refused interstitial or video completes at once; an accepted one
 * hands its completion to the service and is reported to analytics. Interstitials stay off until
 * TryActivateFSAds has run.
 */
#include "services/ads/BrovaPalvoManager.h"

#include "engine/host/Device.h"
#include "engine/scene/Scene.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/windows/BrovaWindows.h"
#include "platform/ads/AdService.h"
#include "platform/publisher/PublisherSdk.h"
#include "services/analytics/HCAnalyticsManager.h"
#include "services/remote/ApplyRemoteConfig.h"
#include "services/remote/RemoteConfigLoader.h"

namespace Brova {
namespace {

using Platform::AdService;
using Platform::PublisherSdk;

constexpr int lowEndMemoryMb = 2048;

bool AdsAreIgnored() {
    return GameConfig::instance->ignoreAds;
}

}  // namespace

Ref<BrovaPalvoManager> BrovaPalvoManager::instance() {
    static Ref<BrovaPalvoManager> found;
    // A cached component that has been destroyed tests as empty, so the next call searches the
    // current scene again.
    if (!found) found = Scene::current().Find<BrovaPalvoManager>();
    return found;
}

void BrovaPalvoManager::OnCreate() {
    PublisherSdk::current().SubscribeInitFinished(*this, [this] { OnSdkInitFinished(); });
    const DeviceFacts& device = Device::facts();
    isLowEndDevice_ = device.kind == DeviceKind::Android && device.memoryMb <= lowEndMemoryMb;
}

void BrovaPalvoManager::OnSdkInitFinished() {
    // Copied before the poll starts, so that its first check already reads the updated config.
    RemoteConfig::CopyInto(*GameConfig::instance, RemoteConfigLoader::items());
    PublisherSdk::current().UnsubscribeInitFinished(*this);
    StartRoutine(PollRewardedAvailability());
}

void BrovaPalvoManager::OnFirstFrame() {
    const RemoteConfig::Items& remote = RemoteConfigLoader::items();
    // Both level orders are set before the windows start, so nothing opened by Init sees the order
    // from before.
    BrovaRoot::instance->levels->SetBonusSequence(remote.bonusLevel.LevelsOrder);
    RemoteConfig::ApplyLevelsOrder(*BrovaLevelsView::instance, remote.levelsOrder);
    isBannerShown_ = true;
    windows->Init();
    if (ClientLevelSystem::instance) ClientLevelSystem::instance->UpdateState();
}

void BrovaPalvoManager::InterstitialShow(Action onComplete, AdPlacement placement,
                                         bool showCondition) {
    if (!showCondition || AdsAreIgnored() || !fsAdsActive_ ||
        !AdService::current().isInterstitialLoaded()) {
        if (onComplete) onComplete();
        return;
    }
    const std::string name = PlacementName(placement);
    // With ignorePacing false the service still applies its own limits on how often an
    // interstitial may appear.
    AdService::current().ShowInterstitial(std::move(onComplete), /*ignorePacing=*/false, name);
    HCAnalyticsManager::TrackCustomEvent(fmt::format("Ad:FS:{0}", name));
}

void BrovaPalvoManager::InterstitialShow_MidLevel(Action onComplete) {
    if (!GameConfig::instance->showMidLevelInterstitials) return;
    // The placement is reported as NONE, so analytics gets "Ad:FS:NONE".
    InterstitialShow(std::move(onComplete), AdPlacement::NONE);
}

void BrovaPalvoManager::RewardedShow(RewardedCallback onComplete, AdPlacement placement,
                                     bool showCondition) {
    if (!showCondition || AdsAreIgnored()) {
        // A free reward counts as earned, but raises no RewardedVideoStarted and sends no
        // analytics event.
        if (onComplete) onComplete(true);
        return;
    }
    // Lowered at once so that listeners stop offering a video while this one is starting. The poll
    // raises it again when it finds another one loaded.
    setRewardedAvailable(false);
    RewardedVideoStarted.Raise();
    const std::string name = PlacementName(placement);
    AdService::current().ShowRewarded(std::move(onComplete), name);
    HCAnalyticsManager::TrackCustomEvent(fmt::format("Ad:RV:{0}", name));
}

void BrovaPalvoManager::TryActivateFSAds() {
    // The exchange sets the flag and returns its old value, so a second call stops here.
    if (std::exchange(fsAdsActive_, true)) return;
    AdService::current().SetInterstitialConditions(
        PublisherSdk::current().GetItemOrDefault<Platform::AdFrequencyConfig>());
}

void BrovaPalvoManager::TryActivateBanner() {
    if (std::exchange(bannerActive_, true)) return;
    BannerShow([self = Ref(*this)](float /*height*/) {
        if (self) self->isBannerShown_ = true;
    });
}

void BrovaPalvoManager::BannerShow(std::function<void(float)> onDisplayed) {
    // With ads ignored, onDisplayed is dropped without being called.
    if (!AdsAreIgnored()) AdService::current().ShowBanner(std::move(onDisplayed));
}

void BrovaPalvoManager::BannerHide() {
    AdService::current().HideBanner();
    isBannerShown_ = false;
}

bool BrovaPalvoManager::IsFSCouldBeShown() const {
    const AdService& ads = AdService::current();
    return fsAdsActive_ && ads.isInterstitialLoaded() && ads.pacingAllowsInterstitial();
}

bool BrovaPalvoManager::IsRevardedAvailable() const {
    // When ads are ignored RewardedShow grants the reward for free, so it can be offered at any
    // time.
    return AdsAreIgnored() || AdService::current().isRewardedLoaded();
}

Task<> BrovaPalvoManager::PollRewardedAvailability() {
    for (;;) {
        setRewardedAvailable(IsRevardedAvailable());
        co_await Seconds(1);
    }
}

void BrovaPalvoManager::setRewardedAvailable(bool available) {
    if (available == rewardedAvailable_) return;
    // Raised before the field changes: a handler must use its argument, as RewardedAvailable()
    // still returns the old value.
    RewardedAvailableChanged.Raise(available);
    rewardedAvailable_ = available;
}

void BrovaPalvoManager::SubscribeRewardedVideoStarted(Object& owner, Action action) {
    RewardedVideoStarted.Subscribe(owner, std::move(action));
}

void BrovaPalvoManager::SubscribeOnRewardedVideoLoaded(Object& owner,
                                                       std::function<void(bool)> callback) {
    // This comes straight from the ad service, not from the poll behind RewardedAvailableChanged.
    AdService::current().onRewardedLoaded.Subscribe(owner, std::move(callback));
}

}  // namespace Brova
