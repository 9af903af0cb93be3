/*
 * Covers services that work beside the play: reminders scheduled when the player leaves, the check
 * for a connection, and the mail that reports a damaged save. The tests move the game's clock and
 * lifecycle through GameDriver, then look at what came out: the platform's notification record,
 * the checker's reports or the mail received by a local server. Network cases use either a fake
 * ping service or real loopback sockets, and the latter need WaitOnNetwork.
 */
#include <gmock/gmock.h>

#include "content/screens/Shortcuts.h"
#include "engine/host/Files.h"
#include "engine/host/Preferences.h"
#include "game/windows/BrovaNoInternetWindow.h"
#include "platform/desktop/Records.h"
#include "platform/network/PingService.h"
#include "services/connection/ConnectionChecker.h"
#include "services/notifications/PushNotificationsManager.h"
#include "support/Fixtures.h"
#include "support/Loopback.h"
#include "toolkit/ECSGame/save/Serialization.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace {

using namespace Brova;
using namespace Testing;
using namespace std::chrono_literals;
using PushNotifications::PushNotificationsManager;
using testing::ElementsAre;
using testing::SizeIs;

std::vector<Platform::PendingNotification> Pending() {
    // The record is read anew at each call, so the tests see what was handed to the platform and
    // not what the manager remembers.
    Platform::NotificationsRecord record;
    Platform::ReadRecord(record);
    return record.pending;
}

TEST(Reminder, OneIsPendingWhateverTheGameGoesThrough) {
    GameDriver game;
    game.KillAndRelaunch(1h);
    game.VisitBackground(2h);
    game.Step();
    // Taken just before the last departure and cut to whole seconds, like the stored time. The
    // reminder must be due 24 hours, or 86400 seconds, after this moment, and not after an earlier
    // departure or the return three hours later.
    const auto left = std::chrono::floor<std::chrono::seconds>(game.now).time_since_epoch();
    game.VisitBackground(3h);

    ASSERT_THAT(Pending(), SizeIs(1));
    EXPECT_THAT(Pending().front(), testing::FieldsAre(Preferences::GetInt("after_game_time"),
                                                      "main_notifications_channel", "",
                                                      "We miss you! :(", (left + 24h).count()));
}

TEST(Reminder, AnUnchangedOneStaysAndACancelledOneComesBack) {
    GameDriver game;
    bool exists = true;
    PushNotificationsManager::instance->configs.clear();
    // The due time is fixed when the lambda is made, so later calls give the same answer and the
    // reminder counts as unchanged. Reading the clock inside the lambda would move it at each
    // visit.
    PushNotificationsManager::AddNotificationConfig(
        "gift", [&] { return exists; }, [] { return "Gift"; }, [] { return "It is ready"; },
        [when = Calendar::localNow() + 1h] { return when; });
    const int id = Preferences::GetInt("gift");
    game.VisitBackground();
    // The same id after another departure means that the pending reminder was left alone. Once
    // cancelled, the id becomes -1.
    EXPECT_EQ(Preferences::GetInt("gift"), id);

    exists = false;
    game.VisitBackground();
    EXPECT_EQ(Preferences::GetInt("gift"), -1);
    // Another reminder is pending besides the gift, hence 1 without it and 2 with it.
    EXPECT_THAT(Pending(), SizeIs(1));
    exists = true;
    game.VisitBackground();
    EXPECT_THAT(Pending(), SizeIs(2));
}

/// Counts its probes, none of which gets a reply.
struct DeadNetwork : Platform::PingService {
    struct Unanswered : Platform::Ping {
        bool hasReplied() const override { return false; }
    };
    std::unique_ptr<Platform::Ping> Start(const std::string&) override {
        ++probes;
        return std::make_unique<Unanswered>();
    }

    int probes = 0;
};

TEST(InternetCheck, ForgivesTheFirstLevelsAndPacesItsProbes) {
    GameDriver game;
    auto& network = Platform::PingService::Provide<DeadNetwork>();
    ConnectionChecker& checker = *ConnectionChecker::instance;
    game.JumpToLevel(3);
    std::vector<bool> reports;
    checker.ConnectionAvaiable.Subscribe(checker, [&](bool online) { reports.push_back(online); });
    game.Wait(5);
    // The first failure is reported and then taken back, since a level this early is forgiven. At
    // 4 the failure stands.
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_TRUE(Router().CheckConnection());

    game.JumpToLevel(4);
    game.Await("the check to fail", [&] { return !checker.Available(); });
    // The check has failed without sending a probe. Probes begin when a server is named, and even
    // with no reply they are spaced out: 3 in 8 seconds, not one a frame.
    EXPECT_EQ(network.probes, 0);
    checker.servers = {"somewhere"};
    game.Wait(8);
    EXPECT_EQ(network.probes, 3);

    game.config().checkInternet = false;
    game.Await("the check to pass", [&] { return checker.Available(); });
}

TEST(InternetCheck, ARealReplyClosesTheWindowAndARefusalDoesNot) {
    GameDriver game;
    ConnectionChecker& checker = *ConnectionChecker::instance;
    // A threshold below the first level makes the check count from the start.
    game.config().checkInternetLevel = -1;
    game.Await("the check to fail", [&] { return !checker.Available(); });
    EXPECT_FALSE(Router().CheckConnection());

    const SilentServer server;
    // The temporary server is gone at the end of this statement, so its port refuses connections.
    // The other server must be created first and stay open: it occupies its own port, which the
    // temporary one therefore cannot be given.
    checker.servers = {fmt::format("127.0.0.1:{}", SilentServer().port())};
    int frames = 0;
    // The condition counts its own calls and ends the wait at the sixtieth, giving the refusal
    // time to arrive while the window has to stay.
    ASSERT_TRUE(WaitOnNetwork(game, [&] { return ++frames == 60; }));
    EXPECT_TRUE(game.Shows<BrovaNoInternetWindow>());

    checker.servers.push_back(fmt::format("127.0.0.1:{}", server.port()));
    EXPECT_TRUE(WaitOnNetwork(game, [&] { return !game.Shows<BrovaNoInternetWindow>(); }));
    EXPECT_TRUE(Router().CheckConnection());
}

TEST(BrokenSave, ReachesTheDevelopersByteForByte) {
    const LoopbackMailServer server;
    GameDriver game;
    server.Configure();
    // Cutting the save at 3000 bytes makes it unreadable. It must be on disk before the relaunch,
    // because loading it is what sets off the mail.
    const std::string damaged = ReadFixture("saves/v17.dat").substr(0, 3000);
    Files::WriteAtomically(Serialization::path(), damaged);
    game.KillAndRelaunch();
    game.log.TakeErrors("SaveWorld.dat");

    ASSERT_TRUE(WaitOnNetwork(game, [&] { return server.Received("body").has_value(); }));
    EXPECT_THAT(*server.Received("subject"), testing::StartsWith("Broken save from Brova "));
    const auto bytes = SerializationUtils::DecodeFromString(*server.Received("body")).value();
    // A plain EXPECT_TRUE keeps a failure from printing thousands of binary bytes, as EXPECT_EQ
    // would.
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == damaged);
}

}  // namespace
