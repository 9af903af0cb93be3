#pragma once

#include <deque>

#include "platform/ads/InterstitialPacing.h"
#include "platform/desktop/Card.h"

namespace Platform {

/// Shows local placeholder cards, one at a time: a request made while one is up waits its turn. A
/// kind of ad counts as loaded when there is a view for it.
class DesktopAds : public AdService, public Object {
public:
    explicit DesktopAds(DesktopViews views) : views_(std::move(views)) {}

    void OnGameFinished() { pacing_.OnGameFinished(); }

    bool isInterstitialLoaded() const override { return bool(views_.interstitial); }
    bool pacingAllowsInterstitial() const override;
    void SetInterstitialConditions(const AdFrequencyConfig& conditions) override;
    void ShowInterstitial(Action onComplete, bool ignorePacing,
                          const std::string& placement) override;

    bool isRewardedLoaded() const override { return bool(views_.rewarded); }
    void ShowRewarded(RewardedCallback onComplete, const std::string& placement) override;

    void ShowBanner(std::function<void(float height)> onDisplayed) override;
    void HideBanner() override;

    bool isMediumRectangleReady() const override { return !isCardOpen(); }
    void OnMediumRectangleShown() override;

private:
    bool isCardOpen() const;
    void Enqueue(Action request);
    void ServeWaiting();
    void RunInterstitial(const Action& onComplete, bool ignorePacing);
    void RunRewarded(const RewardedCallback& onComplete);

    DesktopViews views_;
    InterstitialPacing pacing_;
    std::deque<Action> waiting_;
};

}  // namespace Platform
