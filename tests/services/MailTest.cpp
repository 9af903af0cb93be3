/*
 * Sends mail over real connections to servers on the local machine, then checks what arrived, what
 * was refused and what was logged. The fixture is itself the SceneDriver, so tests move its clock
 * and read its log directly, and Finish waits for a sending task. EmailToDevs::Send reports
 * success as an empty text and failure as one fixed message; the reason goes to the log. A
 * server's Configure must run before sending, since it supplies the settings.
 */
#include <gmock/gmock.h>

#include "engine/host/Device.h"
#include "platform/ServiceSettings.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/mail/MailService.h"
#include "services/mail/Email.h"
#include "services/mail/EmailToDevs.h"
#include "support/Loopback.h"
#include "toolkit/ToolkitTypes.h"

namespace {

using namespace Testing;
using namespace VelmarTools;
using namespace std::chrono_literals;

constexpr const char* sendError = "Error - can't send a message";

struct Mail : testing::Test, SceneDriver {
    Mail() {
        RegisterToolkitTypes();
        Platform::ProvideDesktopSystem();
    }

    template <class T>
    T Finish(const Task<T>& task) {
        EXPECT_TRUE(WaitOnNetwork(*this, [&] { return task.isFinished(); }));
        return task.result();
    }
};

TEST_F(Mail, ArrivesIntactAndATitleCannotAddAHeader) {
    const LoopbackMailServer server;
    server.Configure();
    // Moves the driver's clock on from midnight, so that the subject must say 09:05.
    now += 9h + 5min;
    // Gathers what transport could spoil: lines that begin with a dot, "=41", which
    // quoted-printable would turn into "A", blanks at line ends, letters beyond ASCII, and one
    // line of 200,000 characters.
    const std::string body = ".\n.dot=41 \n\ngr\u00fc\u00df\t\n" + std::string(200'000, 'A') + "==";
    // The line break in the title would start a Bcc header of its own. Its two characters each
    // become a space, hence the two spaces in the expected subject.
    EXPECT_EQ(Finish(EmailToDevs::Send("N\u00e4h=?_\r\nBcc: spy@example.test", body)), "");

    EXPECT_EQ(server.Received("password"), "right-password");
    EXPECT_EQ(server.Received("recipients"), "team@example.test");
    EXPECT_THAT(*server.Received("headers"), Not(testing::HasSubstr("Bcc")));
    EXPECT_THAT(
        *server.Received("subject"),
        testing::StartsWith("N\u00e4h=?_  Bcc: spy@example.test from Brova Desktop 09:05 build 1"));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both long bodies on failure.
    EXPECT_TRUE(server.Received("body") == body);
}

TEST_F(Mail, ThePasswordGoesOnlyToAVerifiedServer) {
    const auto expectRefusal = [this](const LoopbackMailServer& server,
                                      LoopbackMailServer::Settings changes, const char* reason) {
        SCOPED_TRACE(reason);
        server.Configure(std::move(changes));
        EXPECT_EQ(Finish(EmailToDevs::Send("Title", "Body")), sendError);
        EXPECT_EQ(log.TakeErrors(reason), 1);
        // Refusing is not enough: neither the password nor the text may have reached the server by
        // then.
        EXPECT_FALSE(server.Received("password") || server.Received("body"));
    };
    expectRefusal(LoopbackMailServer(/*offersTls=*/false), {}, "STARTTLS");
    expectRefusal(LoopbackMailServer(true, "127.0.0.2"), {}, "subject name");

    const LoopbackMailServer server;
    // With no CA file to vouch for it, the server's self-signed certificate is rejected.
    expectRefusal(server, {{"SMTP_CA_FILE", ""}}, "self-signed");
    expectRefusal(server, {{"SMTP_HOST", "x@127.0.0.1"}}, "malformed host");
    expectRefusal(server, {{"MAIL_RECEIVER", "a@b.test\r\nBcc: c"}}, "malformed mail address");

    server.Configure({{"SMTP_PASSWORD", "wrong-password"}});
    EXPECT_EQ(Finish(EmailToDevs::Send("Body")), sendError);
    EXPECT_EQ(log.TakeErrors("Login denied"), 1);
    // Both the right and the wrong password end in "-password", so neither may show up in the log.
    EXPECT_EQ(log.Count("-password"), 0);
}

TEST_F(Mail, WithoutItsSettingsFailsAtOnce) {
    const auto failsAtOnce = [] {
        // Nothing is stepped between sending and asking, so the task must already be finished when
        // Send returns.
        const Task<std::string> sending = EmailToDevs::Send("Title", "Body");
        return sending.isFinished() && sending.result() == sendError;
    };
    EXPECT_TRUE(failsAtOnce());
    const LoopbackMailServer server;
    // One setting is spoilt at a time: an empty host, an empty password, and a port above the
    // highest possible, 65535.
    for (const auto& change : LoopbackMailServer::Settings{
             {"SMTP_HOST", ""}, {"SMTP_PASSWORD", ""}, {"SMTP_PORT", "70000"}}) {
        server.Configure({change});
        EXPECT_TRUE(failsAtOnce()) << change.first;
    }
}

TEST_F(Mail, ASilentServerTimesOutAndHoldsUpNoQuit) {
    const SilentServer silent;
    const auto send = [&](std::chrono::milliseconds timeout) {
        // Goes to the service directly, where each message can have a timeout of its own.
        return Platform::MailService::current().Send(
            {"a@b.test", "c@d.test"},
            {.host = "127.0.0.1", .port = silent.port(), .timeout = timeout});
    };
    // This message stays under way while the short one times out, and must not hold up the
    // relaunch at the end.
    const auto endless = send(24h);
    ASSERT_TRUE(WaitOnNetwork(*this, [&] { return silent.wasContacted(); }));
    EXPECT_FALSE(Finish(send(100ms)).sent);
    EXPECT_TRUE(endless.isRunning());
    Relaunch();
}

TEST_F(Mail, TheEnvironmentCountsOnlyOnceAskedFor) {
    setenv("BROVA_SMTP_SENDER", "me@example.test", 1);
    EXPECT_EQ(EmailToDevs::SMTPSender(), "");
    Platform::ServiceSettings::UseEnvironment();
    EXPECT_EQ(EmailToDevs::SMTPSender(), "me@example.test");
    // The environment belongs to the whole process, so the variable would otherwise reach the
    // tests that follow.
    unsetenv("BROVA_SMTP_SENDER");
}

TEST_F(Mail, TitlesAndLinks) {
    const std::string thirty(30, 'x');
    // Ten characters fit, so the body is the title, line break and all. A longer one is cut at its
    // first line break, or after 30 characters if that comes first.
    EXPECT_EQ(EmailToDevs::GetTitleFromBody("short\ntext"), "short\ntext");
    EXPECT_EQ(EmailToDevs::GetTitleFromBody(thirty + "more"), thirty);
    EXPECT_EQ(EmailToDevs::GetTitleFromBody("first\n" + thirty), "first");

    // The "?" and "=" in the address are escaped, so it cannot add a cc of its own. A space
    // becomes %20 and a plus %2B, which keeps the two apart.
    Email::SendFromDefaultApplication("a?cc=x@b.test", "1 + 1", "&\n");
    EXPECT_THAT(Device::recentUrls(),
                testing::ElementsAre("mailto:a%3Fcc%3Dx@b.test?subject=1%20%2B%201&body=%26%0A"));
}

}  // namespace
