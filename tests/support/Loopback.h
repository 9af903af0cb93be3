#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "support/SceneDriver.h"

// Real servers on 127.0.0.1, for as long as the object lives.

namespace Testing {

/// Steps until `done`, leaving real time to other threads and programs; false after half a minute.
[[nodiscard]] bool WaitOnNetwork(SceneDriver& driver, const std::function<bool()>& done);

/// Takes connections, and never says a word.
class SilentServer {
public:
    SilentServer();
    SilentServer(const SilentServer&) = delete;
    ~SilentServer();

    int port() const { return port_; }
    bool wasContacted() const;

private:
    int socket_;
    int port_ = 0;
};

/// An SMTP server with a certificate of its own making. It refuses the password "wrong-password".
class LoopbackMailServer {
public:
    using Settings = std::map<std::string, std::string>;

    explicit LoopbackMailServer(bool offersTls = true,
                                const std::string& certifiedHost = "127.0.0.1");
    LoopbackMailServer(const LoopbackMailServer&) = delete;
    ~LoopbackMailServer();

    /// Points the running game's mail settings at this server, except for the `changes`.
    void Configure(Settings changes = {}) const;
    /// The latest "password", "recipients", "headers", "subject" or "body".
    std::optional<std::string> Received(const std::string& what) const;

private:
    TempFolder folder_;
    std::FILE* input_;
};

}  // namespace Testing
