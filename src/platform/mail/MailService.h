#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "platform/Provided.h"

namespace Platform {

/// Plain UTF-8 text for one recipient.
struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
};

struct MailServer {
    std::string host;
    int port = 587;
    std::string user;
    std::string password;
    std::string authoritiesFile;  ///< PEM certificates to trust in place of the system's.
    std::chrono::milliseconds timeout = std::chrono::seconds(60);  ///< For the whole send.
};

struct MailResult {
    bool sent = false;
    std::string problem;  ///< For the log; it may be empty even after a failure.
};

class MailService : public Provided<MailService> {
public:
    /// Never holds up a frame. The password travels only after STARTTLS, to a server whose
    /// certificate is trusted and made out to its host name.
    virtual Task<MailResult> Send(MailMessage message, MailServer server) = 0;
};

}  // namespace Platform
