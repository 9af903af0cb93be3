#pragma once

#include <memory>
#include <string>

#include "platform/Provided.h"

namespace Platform {

/// A probe that is under way. Destroying it gives it up.
class Ping {
public:
    virtual ~Ping() = default;
    /// A probe that has failed never replies.
    virtual bool hasReplied() const = 0;
};

class PingService : public Provided<PingService> {
public:
    /// Returns at once. `address` is "host" or "host:port".
    virtual std::unique_ptr<Ping> Start(const std::string& address) = 0;
};

}  // namespace Platform
