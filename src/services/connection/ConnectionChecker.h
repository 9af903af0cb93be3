#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Platform {
class Ping;
}

namespace Brova {

/// Keeps one answer to whether the player counts as online. On the first levels they always do.
class ConnectionChecker : public BehaviourHasInstance<ConnectionChecker> {
public:
    std::vector<std::string> servers;
    /// Raised with the new answer, before `Available` gives it.
    Event<bool> ConnectionAvaiable;
    float pingFrequency = 5;  ///< Scaled seconds between passes while online.
    int maxTimeout = 3;       ///< Scaled seconds that a pass waits for a reply.

    bool Available() const { return available; }
    /// A server has replied in the running pass.
    bool AnyPingDone() const;

    static bool NeedToCheck();
    /// The last level index on which a missing connection is forgiven.
    static int RequiredLevel();

protected:
    void OnFirstFrame() override { Pinging(); }
    void OnDestroy() override { pings.clear(); }

private:
    Task<> Pinging();
    void setAvailable(bool value);

    bool available = false;
    std::vector<std::shared_ptr<Platform::Ping>> pings;
};

}  // namespace Brova
