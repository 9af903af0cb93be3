/*
 * Pings all servers in an endless loop and turns the outcome into one online flag. A pass ends at
 * the first reply or at the timeout, and setAvailable raises the event only when the answer
 * changes.
 */
#include "services/connection/ConnectionChecker.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/GameConfig.h"
#include "game/levels/GameManager.h"
#include "platform/network/PingService.h"

namespace Brova {

bool ConnectionChecker::NeedToCheck() {
    return GameConfig::instance->checkInternet;
}

int ConnectionChecker::RequiredLevel() {
    return GameConfig::instance->checkInternetLevel;
}

bool ConnectionChecker::AnyPingDone() const {
    return std::ranges::any_of(pings, &Platform::Ping::hasReplied);
}

void ConnectionChecker::setAvailable(bool value) {
    if (value == available) return;
    // Listeners run before the field is updated, so they must rely on the argument.
    ConnectionAvaiable.Raise(value);
    available = value;
}

Task<> ConnectionChecker::Pinging() {
    while (true) {
        if (NeedToCheck()) {
            const float started = Time::time();
            for (const std::string& server : servers) {
                pings.push_back(Platform::PingService::current().Start(server));
            }
            // Probes that fail at once still use the pass up, or new ones would go every frame.
            while (!pings.empty() && !AnyPingDone() &&
                   Time::time() - started <= float(maxTimeout)) {
                co_await NextFrame();
            }
            // Read before the list is cleared, since AnyPingDone is false for an empty list.
            const bool replied = AnyPingDone();
            setAvailable(replied);
            pings.clear();
            // If RequiredLevel is 3, a player without a reply counts as online at index 3 but not
            // at 4.
            setAvailable(replied || GameManager::LevelIndex() <= RequiredLevel());
        } else {
            setAvailable(true);
        }
        // While offline the next pass follows without a pause, so a restored connection is noticed
        // soon.
        co_await Seconds(available ? pingFrequency : 0);
    }
}

}  // namespace Brova
