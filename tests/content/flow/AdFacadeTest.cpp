/*
 * Checks when the ad facade asks for an ad, what becomes of the caller's callbacks when it does
 * not, and how buttons are covered while a video is requested. Some tests call the facade
 * directly, others let the game reach the level or the idle time at which ads begin. Remote
 * settings go in as JSON when the game is built, and results come from the recorded events and the
 * driver.
 */
#include <gmock/gmock.h>

#include "engine/host/Device.h"
#include "engine/host/Files.h"
#include "game/GameConfig.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/EventLog.h"
#include "services/ads/AdHandlers.h"
#include "services/ads/BrovaPalvoManager.h"
#include "support/game/GameDriver.h"

namespace Brova {
namespace {

using testing::ElementsAre;
using Testing::GameDriver;

BrovaPalvoManager& Facade() {
    return *BrovaPalvoManager::instance();
}

TEST(AdFacade, CompletesAtOnceWhenItAsksForNoAd) {
    GameDriver game;
    int closed = 0;
    int earned = 0;
    const auto interstitial = [&](bool condition) {
        Facade().InterstitialShow([&] { ++closed; }, AdPlacement::core_undo_fs, condition);
        // An empty callback must be accepted on the same paths as a real one.
        Facade().InterstitialShow({}, AdPlacement::core_undo_fs, condition);
    };
    const auto video = [&](bool condition) {
        Facade().RewardedShow([&](bool yes) { earned += yes; }, AdPlacement::core_undo_rv,
                              condition);
    };

    interstitial(true);  // Not activated yet.
    Facade().TryActivateFSAds();
    interstitial(false);
    video(false);
    game.config().ignoreAds = true;
    interstitial(true);
    video(true);
    game.config().ignoreAds = false;
    Platform::AdService::Provide<Platform::DesktopAds>(Platform::DesktopViews());
    interstitial(true);  // None loaded.

    // The four interstitial rounds each close once, whatever the reason for showing nothing. The
    // two video rounds both count as earned, so a player is not refused the reward when no ad is
    // asked for.
    EXPECT_EQ(closed, 4);
    EXPECT_EQ(earned, 2);
    EXPECT_THAT(game.TakeEvents(), testing::IsEmpty());
}

TEST(AdFacade, AVideoRequestCoversTheButtonsUntilTheNextPoll) {
    GameDriver game;
    Node& button = Node::Create("Button");
    Node& blocker = button.AddChild("Blocker");
    button.Add<AdBlockerHandler>();
    EXPECT_FALSE(blocker.active());

    Facade().RewardedShow({}, AdPlacement::core_pupup_hint_rv);
    EXPECT_TRUE(blocker.active());
    game.CloseAd();
    // Closing the ad does not uncover the button by itself; the next poll does, and 1.1 seconds
    // are enough for one to pass.
    game.Wait(1.1f);
    EXPECT_FALSE(blocker.active());
    EXPECT_THAT(game.TakeEvents(), ElementsAre("Ad:RV:core_pupup_hint_rv"));
}

TEST(AdFacade, AdsStartAtTheirRemoteLevelsAndTheBannerIsAskedForOnce) {
    GameDriver game(R"({"AdsConfig": {"ShowAdsAfterLevel": 2, "ShowBannerAfterLevel": 1}})");
    EXPECT_FALSE(Facade().BannerActive());
    game.JumpToLevel(1);
    EXPECT_TRUE(Facade().BannerActive());
    EXPECT_FALSE(Facade().FSAdsActive());
    game.JumpToLevel(2);
    EXPECT_TRUE(Facade().FSAdsActive());

    // The first and the last place of the word being the same means that it occurs once, although
    // a second level was reached after the banner began.
    const std::string events = Files::Read(Platform::EventLog::path()).value();
    EXPECT_NE(events.find("banner"), std::string::npos);
    EXPECT_EQ(events.find("banner"), events.rfind("banner"));
}

TEST(AdFacade, AnUntouchedMenuBringsAnInterstitialAndARestingFingerDoesNot) {
    GameDriver game(R"({"NoTouchFsConfig": {"IsEnabled": true, "Delay": 3},
        "AdFrequencyConfig": {"DelayBeforeFirstInterstitial": 0},
        "AdsConfig": {"ShowAdsAfterLevel": 0}})");
    // The finger rests for 5 seconds, longer than the delay of 3, and no ad comes. The delay runs
    // from the release: after 2.9 seconds there is still none, after 3.1 there is one.
    game.PressAt({0, 0});
    game.JumpToLevel(0);
    game.Wait(5);
    game.Release();
    game.Wait(2.9f);
    EXPECT_FALSE(game.showsAd());
    game.Wait(0.2f);
    EXPECT_TRUE(game.showsAd());
}

TEST(AdFacade, OnlyAndroidWithLittleMemoryIsLowEnd) {
    GameDriver game;
    for (const auto& [kind, memoryMb, lowEnd] : {std::tuple{DeviceKind::Android, 2048, true},
                                                 {DeviceKind::Android, 2049, false},
                                                 {DeviceKind::Desktop, 512, false}}) {
        // The limit is inclusive: 2048 is low end on Android and 2049 is not, while a desktop is
        // not even with 512. Each case is judged after a relaunch with the new facts.
        Device::facts().kind = kind;
        Device::facts().memoryMb = memoryMb;
        game.Relaunch();
        EXPECT_EQ(Facade().IsLowEndDevice(), lowEnd) << memoryMb;
    }
}

}  // namespace
}  // namespace Brova
