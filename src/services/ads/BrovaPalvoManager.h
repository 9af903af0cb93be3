#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "services/ads/AdPlacement.h"

namespace Brova {

class BrovaWindows;

/// The one door to the publisher's advertising. It also applies the remote settings, so it must be
/// created after `GameConfig`, and it starts the router.
///
/// A request never fails and never blocks. Its completion may be empty; any other runs exactly
/// once, and at once when no ad is shown. It has no owner: capture what can die as a `Ref`.
class BrovaPalvoManager : public Component {
public:
    using RewardedCallback = std::function<void(bool earned)>;

    /// Empty when the scene has none.
    static Ref<BrovaPalvoManager> instance();

    Ref<BrovaWindows> windows;

    Event<> RewardedVideoStarted;
    Event<bool> RewardedAvailableChanged;

    /// Without `showCondition` it only completes.
    void InterstitialShow(Action onComplete, AdPlacement placement, bool showCondition = true);
    /// Does nothing at all, not even complete, unless mid-level interstitials are switched on.
    void InterstitialShow_MidLevel(Action onComplete);
    /// Without `showCondition` the reward is free.
    void RewardedShow(RewardedCallback onComplete, AdPlacement placement,
                      bool showCondition = true);

    // These two act once a run.
    void TryActivateFSAds();
    void TryActivateBanner();
    void BannerShow(std::function<void(float height)> onDisplayed);
    void BannerHide();

    bool FSAdsActive() const { return fsAdsActive_; }
    bool BannerActive() const { return bannerActive_; }
    /// True from the first frame on: windows keep the banner's room free before there is one.
    bool IsBannerShown() const { return isBannerShown_; }
    bool IsLowEndDevice() const { return isLowEndDevice_; }
    bool IsFSCouldBeShown() const;
    bool IsRevardedAvailable() const;
    /// `IsRevardedAvailable` as of the last poll.
    bool RewardedAvailable() const { return rewardedAvailable_; }

    void SubscribeRewardedVideoStarted(Object& owner, Action action);
    void SubscribeOnRewardedVideoLoaded(Object& owner, std::function<void(bool)> callback);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnSdkInitFinished();
    Task<> PollRewardedAvailability();
    void setRewardedAvailable(bool available);

    bool isBannerShown_ = false;
    bool fsAdsActive_ = false;
    bool bannerActive_ = false;
    bool isLowEndDevice_ = false;
    bool rewardedAvailable_ = false;
};

}  // namespace Brova
