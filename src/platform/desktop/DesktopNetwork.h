#pragma once

#include "platform/mail/MailService.h"
#include "platform/network/PingService.h"

namespace Platform {

/// A mail that is still on its way when the game quits is given up.
class DesktopMail : public MailService {
public:
    Task<MailResult> Send(MailMessage message, MailServer server) override;
};

/// An echo request needs privileges that a game does not have, so a reply is a TCP connection that
/// the server accepts: on port 443, unless the address names another.
class DesktopPing : public PingService {
public:
    std::unique_ptr<Ping> Start(const std::string& address) override;
};

}  // namespace Platform
