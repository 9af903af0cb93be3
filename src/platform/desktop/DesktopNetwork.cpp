/*
 * Builds mail and pings on `Transfer`, whose outcome stays null until the exchange is over. A mail
 * waits for it in a coroutine, while a ping is asked again and again.
 */
#include "platform/desktop/DesktopNetwork.h"

#include "platform/desktop/Transfer.h"
#include "platform/mail/MailText.h"

namespace Platform {
namespace {

class ConnectionPing : public Ping {
public:
    explicit ConnectionPing(const std::string& address) : transfer_(address) {}

    bool hasReplied() const override {
        const Transfer::Outcome* outcome = transfer_.outcome();
        // A failed connection looks the same as one still under way: neither has replied.
        return outcome && outcome->succeeded;
    }

private:
    Transfer transfer_;
};

}  // namespace

Task<MailResult> DesktopMail::Send(MailMessage message, MailServer server) {
    MailResult result;
    if (!IsMailAddress(message.from) || !IsMailAddress(message.to)) {
        result.problem = "malformed mail address";
        co_return result;
    }
    const Transfer transfer(message, server);
    // The transfer lives in the coroutine's frame, so the reference stays valid across the wait.
    co_await Until([&transfer] { return transfer.outcome() != nullptr; });
    result.sent = transfer.outcome()->succeeded;
    result.problem = transfer.outcome()->problem;
    co_return result;
}

std::unique_ptr<Ping> DesktopPing::Start(const std::string& address) {
    // "host" becomes "host:443" and "host:8443" stays. The colons in "[::1]" are no port, as it
    // ends in a bracket.
    const bool hasPort = address.find(':') != address.npos && !address.ends_with(']');
    return std::make_unique<ConnectionPing>(hasPort ? address : address + ":443");
}

}  // namespace Platform
