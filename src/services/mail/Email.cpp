/*
 * Sends mail in two ways. SendFromSMTPServer builds a server from the service settings, adds the
 * account and waits for the result, giving an empty string on success and one fixed text on any
 * failure, with the reason only in the log. SendFromDefaultApplication opens a mailto link on the
 * device and learns nothing of the outcome.
 */
#include "services/mail/Email.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "platform/ServiceSettings.h"
#include "platform/mail/MailService.h"

namespace VelmarTools::Email {
namespace {

namespace Settings = Platform::ServiceSettings;

constexpr const char* sendError = "Error - can't send a message";

/// Nothing without a host, or with a port that is none.
std::optional<Platform::MailServer> ConfiguredServer() {
    Platform::MailServer server{.host = Settings::Get("SMTP_HOST"),
                                .authoritiesFile = Settings::Get("SMTP_CA_FILE")};
    if (server.host.empty()) return std::nullopt;
    if (const std::string text = Settings::Get("SMTP_PORT"); !text.empty()) {
        std::uint16_t port = 0;
        const char* end = text.data() + text.size();
        // "25x" stops before the end and is refused. "70000" is read to the end but does not fit
        // 16 bits, so port keeps its 0 and the second test refuses it. An empty setting never gets
        // here and leaves the server's own default.
        if (std::from_chars(text.data(), end, port).ptr != end || port == 0) return std::nullopt;
        server.port = port;
    }
    return server;
}

}  // namespace

// The strings are taken by value because a coroutine can outlive the caller's arguments while it
// waits.
Task<std::string> SendFromSMTPServer(std::string receiverEmail, std::string title, std::string body,
                                     std::string senderAccount, std::string senderPassword) {
    std::optional<Platform::MailServer> server = ConfiguredServer();
    if (!server || receiverEmail.empty() || senderAccount.empty() || senderPassword.empty()) {
        Log::Warning("No mail is sent: the mail settings are missing or incomplete");
        co_return sendError;
    }
    // Copied, not moved, because the account is used again below as the sender.
    server->user = senderAccount;
    server->password = std::move(senderPassword);

    const Task<Platform::MailResult> sending = Platform::MailService::current().Send(
        {senderAccount, receiverEmail, std::move(title), std::move(body)}, *server);
    const Platform::MailResult result = co_await sending;
    if (result.sent) co_return "";
    Log::Error("The mail was not sent: {}", result.problem);
    co_return sendError;
}

void SendFromDefaultApplication(std::string_view receiverEmail, std::string_view title,
                                std::string_view body) {
    std::string receiver = EscapeURL(receiverEmail);
    if (const auto at = receiver.rfind("%40"); at != receiver.npos) receiver.replace(at, 3, "@");
    Device::OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", receiver, EscapeURL(title), EscapeURL(body)));
}

std::string EscapeURL(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Works byte by byte: a space becomes "%20" and "&" becomes "%26", so a title cannot start
        // a new field of the link. The test against 0x80 keeps a locale from passing bytes of
        // multi-byte characters as letters.
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += char(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

}  // namespace VelmarTools::Email
