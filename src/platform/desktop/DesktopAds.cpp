/*
 * Serves ad requests by opening cards one at a time. A full-screen request is logged at once and
 * queued, and `ServeWaiting` works through the queue until a card opens or nothing is left. A
 * closing card notes the time for pacing, completes its request and serves the queue again.
 * Banners and medium rectangles do not pass through the queue.
 */
#include "platform/desktop/DesktopAds.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "platform/desktop/EventLog.h"

namespace Platform {
namespace {

void LogRequest(std::string kind, std::string placement = {}) {
    EventLog::Append("adRequested",
                     {{"kind", std::move(kind)}, {"placement", std::move(placement)}});
}

/// Guarded, so that a completion that fails does not strand the requests behind it.
template <class Callback, class... Args>
void Complete(const Callback& onComplete, Args... args) {
    if (onComplete) Guarded([&] { onComplete(args...); });
}

}  // namespace

bool DesktopAds::pacingAllowsInterstitial() const {
    return pacing_.Allows(Time::realTime());
}

void DesktopAds::SetInterstitialConditions(const AdFrequencyConfig& conditions) {
    pacing_.conditions = conditions;
}

void DesktopAds::ShowInterstitial(Action onComplete, bool ignorePacing,
                                  const std::string& placement) {
    LogRequest("interstitial", placement);
    // Captured by value, since the request may run long after this call has returned.
    Enqueue([=, this] { RunInterstitial(onComplete, ignorePacing); });
}

void DesktopAds::ShowRewarded(RewardedCallback onComplete, const std::string& placement) {
    LogRequest("rewarded", placement);
    Enqueue([=, this] { RunRewarded(onComplete); });
}

// A view that is not set counts as closed, so it cannot hold up the queue.
bool DesktopAds::isCardOpen() const {
    return (views_.interstitial && views_.interstitial->isOpen()) ||
           (views_.rewarded && views_.rewarded->isOpen());
}

void DesktopAds::Enqueue(Action request) {
    waiting_.push_back(std::move(request));
    ServeWaiting();
}

void DesktopAds::ServeWaiting() {
    while (!waiting_.empty() && !isCardOpen()) {
        // Taken off the queue before it runs: its completion may ask for another ad and re-enter
        // this loop, which must not find the same request again.
        const Action request = std::move(waiting_.front());
        waiting_.pop_front();
        request();
    }
}

void DesktopAds::RunInterstitial(const Action& onComplete, bool ignorePacing) {
    // Pacing is judged when the request is served, not when it was made. An interstitial that
    // waited behind a video is thus skipped under the default 60 seconds after a video, unless it
    // ignores pacing.
    const bool due = ignorePacing || pacingAllowsInterstitial();
    if (!due || !isInterstitialLoaded()) return Complete(onComplete);
    views_.interstitial->Open([this, onComplete] {
        // Noted before the completion runs, so an ad requested from within it is already judged by
        // the new time.
        pacing_.OnInterstitialClosed(Time::realTime());
        Complete(onComplete);
        ServeWaiting();
    });
}

void DesktopAds::RunRewarded(const RewardedCallback& onComplete) {
    if (!isRewardedLoaded()) return Complete(onComplete, false);
    views_.rewarded->Open([this, onComplete] {
        pacing_.OnRewardedClosed(Time::realTime());
        // Read before the queue is served, because the next video would reset the played time.
        Complete(onComplete, views_.rewarded->ranToEnd());
        ServeWaiting();
    });
}

void DesktopAds::ShowBanner(std::function<void(float)> onDisplayed) {
    LogRequest("banner");
    if (!views_.banner) return;
    views_.banner->SetActive(true);
    Complete(onDisplayed, RectOf(*views_.banner).size().y);
}

void DesktopAds::HideBanner() {
    if (views_.banner) views_.banner->SetActive(false);
}

void DesktopAds::OnMediumRectangleShown() {
    LogRequest("mediumRectangle");
}

}  // namespace Platform
