#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Platform {

struct MailMessage;
struct MailServer;

/// One exchange with a server, on a thread of its own. Destroying it breaks the exchange off.
class Transfer {
public:
    struct Outcome {
        bool succeeded = false;
        std::string problem;
    };

    /// Opens a TCP connection to "host:port", and sends nothing.
    explicit Transfer(const std::string& address);
    /// Sends the mail by SMTP. Its addresses must pass `IsMailAddress`.
    Transfer(const MailMessage& message, const MailServer& server);

    /// Null while it is under way.
    const Outcome* outcome() const { return finished_ ? &outcome_ : nullptr; }

private:
    template <class Exchange>
    void Start(Exchange exchange);

    Outcome outcome_;  // The thread's own until `finished_`.
    std::atomic<bool> finished_ = false;
    std::jthread thread_;  // Last, so that it has ended before the rest goes.
};

}  // namespace Platform
