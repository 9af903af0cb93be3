/*
 * Exercises the desktop versions of the publisher's services: settings overridden by remote.json,
 * the event log, the texts, and ads shown as cards. Most tests hold a SceneDriver, which supplies
 * the data folder, the clock that is stepped by hand and the log. Expected errors are taken out of
 * that log with TakeErrors, which returns how many matched. Whatever a service reads at its start,
 * such as remote.json, has to be in place before ProvideDesktopPublisher is called.
 */
#include <gmock/gmock.h>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/host/Files.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Json.h"
#include "engine/types/TypeBuilder.h"
#include "engine/ui/Ui.h"
#include "platform/ads/InterstitialPacing.h"
#include "platform/desktop/DesktopLocalization.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/EventLog.h"
#include "platform/publisher/PublisherSdk.h"
#include "support/SceneDriver.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using Testing::SceneDriver;

/// A part of an item that the game ships.
struct BonusLevelConfig {
    // The initial values here differ from the 4, false and 20 that the tests expect, so a passing
    // test proves that those came from the shipped item and not from this struct.
    int Period = -1;
    bool VarnekBonusSystem = true;
    bool ShowSimpleTutorial = false;
    int VarnekBonusTime = -1;
    std::vector<std::string> LevelsOrder;
};

// No item is shipped for this type, so GetItem finds nothing and GetItemOrDefault falls back on
// the initial 7.
struct UnheardOf {
    int value = 7;
};

// Registers the fields, writes the text as remote.json and only then provides the publisher,
// because the file must exist before it is read. The one step lets initialisation go on before the
// item is fetched.
BonusLevelConfig FetchWithOverride(SceneDriver& driver, std::string_view text) {
    RegisterClass<BonusLevelConfig>("BonusLevelConfig")
        .Field("Period", &BonusLevelConfig::Period)
        .Field("VarnekBonusSystem", &BonusLevelConfig::VarnekBonusSystem)
        .Field("ShowSimpleTutorial", &BonusLevelConfig::ShowSimpleTutorial)
        .Field("VarnekBonusTime", &BonusLevelConfig::VarnekBonusTime)
        .Field("LevelsOrder", &BonusLevelConfig::LevelsOrder);
    Files::WriteAtomically(driver.dataFolder.path() / "remote.json", text);
    ProvideDesktopPublisher();
    driver.Step();
    return PublisherSdk::current().GetItemOrDefault<BonusLevelConfig>();
}

TEST(DesktopPublisher, InitialisationFinishesAndCallsALateSubscriberAtOnce) {
    SceneDriver driver;
    // A folder under the file's name makes reading fail. Initialisation must still finish, with
    // one error logged.
    std::filesystem::create_directory(driver.dataFolder.path() / "remote.json");
    ProvideDesktopPublisher();
    Object owner;
    int calls = 0;
    PublisherSdk::current().SubscribeInitFinished(owner, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    driver.Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(driver.log.TakeErrors("remote.json cannot be read"), 1);

    // Initialisation is over by now, so the call comes from within the subscription itself: the
    // count goes from 1 to 2 with no step in between.
    PublisherSdk::current().SubscribeInitFinished(owner, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST(DesktopPublisher, TheDataFolderOverridesGoodFieldsAndBadOnesAreNamed) {
    SceneDriver driver;
    // Period is good and becomes 2. "soon" is no number, so the shipped 20 stays; the 5 among the
    // texts rejects the whole list, so its four shipped entries stay; "Perod" matches no field.
    // VarnekBonusSystem is not mentioned and keeps its shipped false.
    const auto item = FetchWithOverride(driver, R"({"BonusLevelConfig":
        {"Period": 2, "VarnekBonusTime": "soon", "LevelsOrder": ["Harder", 5], "Perod": 3}})");
    EXPECT_EQ(item.Period, 2);
    EXPECT_FALSE(item.VarnekBonusSystem);
    EXPECT_EQ(item.VarnekBonusTime, 20);
    EXPECT_EQ(item.LevelsOrder.size(), 4u);
    for (const std::string field : {"VarnekBonusTime", "LevelsOrder", "Perod"}) {
        EXPECT_EQ(driver.log.TakeErrors("BonusLevelConfig: " + field), 1) << field;
    }

    RegisterClass<UnheardOf>("UnheardOf").Field("value", &UnheardOf::value);
    EXPECT_FALSE(PublisherSdk::current().GetItem<UnheardOf>());
    EXPECT_EQ(PublisherSdk::current().GetItemOrDefault<UnheardOf>().value, 7);
}

TEST(DesktopPublisher, ABrokenFileIsNamedAndChangesNothing) {
    SceneDriver driver;
    // Both closing braces are missing. The Period of 2 could be read before the break, yet it must
    // not be taken: a file counts as a whole or not at all.
    EXPECT_EQ(FetchWithOverride(driver, R"({"BonusLevelConfig": {"Period": 2)").Period, 4);
    EXPECT_EQ(driver.log.TakeErrors("remote.json"), 1);
}

TEST(EventLog, KeepsOneObjectALineAndStaysBounded) {
    SceneDriver driver;
    // The quotes and the line break have to be escaped, or an entry would spread over two lines.
    // The long tail makes a thousand entries add up to more than a million bytes.
    const std::string name = "a \"quoted\"\nname" + std::string(1000, 'x');
    for (int i = 0; i < 1000; ++i) EventLog::Append("design", {{"name", name}, {"number", i}});

    std::uintmax_t bytes = 0;
    // Sums up the whole data folder, so whatever the log leaves beside its current file counts
    // towards the bound too.
    for (const auto& file : Files::List(driver.dataFolder.path())) bytes += file_size(file);
    EXPECT_LE(bytes, 2 * EventLog::maxBytes);

    std::ifstream file(EventLog::path());
    std::map<std::string, std::string> last;
    // Each line is parsed alone and replaces the one before, so the checks below see the newest
    // entry, number 999. Trimming must therefore drop old entries, not new ones.
    for (std::string line; std::getline(file, line);) last = Json::ReadAsTexts(line).value();
    EXPECT_EQ(last["name"], name);
    EXPECT_EQ(last["number"], "999");
    EXPECT_EQ(last["time"], "2025-03-10T00:00:00Z");
}

TEST(DesktopLocalization, FallsBackOnEnglishAndNamesAnUnknownKey) {
    SceneDriver driver;
    Device::facts().locale = "xx_YY";
    const DesktopLocalization texts;
    EXPECT_EQ(texts.Translate("UI_Claim"), "Claim");
    EXPECT_THAT(texts.languageCodes(), testing::Contains("en"));
    // An unknown key comes back as its own text, so a screen still has something to show, and is
    // logged once.
    EXPECT_EQ(texts.Translate("UI_Nothing"), "UI_Nothing");
    EXPECT_EQ(driver.log.TakeErrors("UI_Nothing"), 1);
}

TEST(InterstitialPacing, FollowsItsFourConditions) {
    InterstitialPacing pacing;
    // As the checks below show: nothing before 30, then 100 between interstitials unless 2 games
    // are finished first, and 20 after a rewarded ad.
    pacing.conditions = {30, 100, 2, 20};
    EXPECT_FALSE(pacing.Allows(29));
    EXPECT_TRUE(pacing.Allows(30));

    // The wait counts from the closing at 40, so it ends at 140. One finished game does not
    // shorten it.
    pacing.OnInterstitialClosed(40);
    pacing.OnGameFinished();
    EXPECT_FALSE(pacing.Allows(139));
    EXPECT_TRUE(pacing.Allows(140));
    // The second finished game lifts the wait: even 41, just 1 after the closing, is allowed.
    pacing.OnGameFinished();
    EXPECT_TRUE(pacing.Allows(41));

    // The pause after a video holds although two games are finished: 200 + 20 = 220.
    pacing.OnRewardedClosed(200);
    EXPECT_FALSE(pacing.Allows(219));
    EXPECT_TRUE(pacing.Allows(220));
}

class DesktopAdsTest : public testing::Test {
protected:
    // Counts the frames that reach the game, which shows whether it stands still.
    struct Game : Component {
        void OnFrame() override { ++frames; }
        int frames = 0;
    };

    DesktopAdsTest() {
        ProvideDesktopPublisher(
            {.interstitial = AddCard<Card>(), .rewarded = AddCard<VideoCard>()});
        // Leaves just the 100 between interstitials in force, so the first one shows at once and a
        // second right after it is skipped.
        ads().SetInterstitialConditions({0, 100, 0, 0});
    }

    template <class T>
    T& AddCard() {
        Node& node = CreateRect(canvas.node(), "Card").node();
        node.SetActive(false);
        T& card = node.Add<T>();
        card.closeButton = CreateUi<Image>(node, "Close").node().Add<Button>();
        return card;
    }
    AdService& ads() { return AdService::current(); }
    void RequestInterstitial() {
        ads().ShowInterstitial([this] { outcomes.push_back("closed"); }, false, "test_fs");
    }
    void RequestVideo() {
        ads().ShowRewarded([this](bool earned) { outcomes.push_back(earned ? "earned" : "lost"); },
                           "test_rv");
    }

    // Members are built in this order, before the constructor's body: the driver must be there
    // before the canvas is created, and the canvas before AddCard uses it.
    SceneDriver driver;
    Canvas& canvas = Canvas::Create("Cards");
    std::vector<std::string> outcomes;
};

TEST_F(DesktopAdsTest, AVideoIsEarnedOnlyAtItsEndAlsoInAPausedGame) {
    Time::setTimeScale(0);
    RequestVideo();
    // Closing after 2.8 loses the reward. The second video starts from nothing: another 2.8 is not
    // enough, though both add up to 5.6, and it is earned later without a press.
    driver.Wait(2.8f);
    driver.Press("Close");
    RequestVideo();
    driver.Wait(2.8f);
    EXPECT_THAT(outcomes, ElementsAre("lost"));
    driver.Wait(5);
    EXPECT_THAT(outcomes, ElementsAre("lost", "earned"));
    // The scale from before the ad must come back, here 0 and not the usual 1.
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(DesktopAdsTest, TheGameStandsStillUnderACard) {
    auto& game = Node::Create("Game").Add<Game>();
    bool delayEnded = false;
    // An unscaled delay ignores the time scale, so stopping the time alone would not hold it. It
    // must still be waiting after 5 seconds under the card, and end within 1.1 seconds once the
    // card is closed.
    Tweens::Delay(game, 1, [&] { delayEnded = true; }).Unscaled();
    RequestInterstitial();
    driver.Wait(5);
    driver.Press("Close");
    EXPECT_EQ(game.frames, 0);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_FALSE(delayEnded);

    driver.Wait(1.1f);
    EXPECT_GT(game.frames, 0);
    EXPECT_TRUE(delayEnded);
}

TEST_F(DesktopAdsTest, RequestsUnderAnotherAdEachCompleteOnceInTurn) {
    // The throwing listener comes first, to show that its exception is logged and the requests
    // behind it still get their turn.
    ads().ShowInterstitial([] { throw std::runtime_error("faulty listener"); }, false, "test_fs");
    RequestInterstitial();  // Its turn comes too soon after the first, so pacing skips it.
    RequestVideo();
    // An empty listener must be tolerated as well.
    ads().ShowRewarded({}, "test_rv");
    driver.Step();
    EXPECT_TRUE(outcomes.empty());

    driver.Press("Close");
    driver.Wait(10);
    // The skipped interstitial still reports "closed", so a caller waiting for it can go on. The
    // wait of 10 is long enough for both videos to run out.
    EXPECT_THAT(outcomes, ElementsAre("closed", "earned"));
    EXPECT_FALSE(driver.Sees("Card"));
    EXPECT_EQ(driver.log.TakeErrors("faulty listener"), 1);
}

}  // namespace
}  // namespace Platform
