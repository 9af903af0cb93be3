#pragma once

#include <map>
#include <string>

namespace Brova {
class GameConfig;
}

namespace Testing {

class Dice;

/// A way to set the game up, as its differences from the shipped one. Values are JSON.
struct Switches {
    /// Anything from the shipped game to one with half of its switches thrown.
    static Switches Draw(Dice& dice);

    /// The text of "remote.json".
    std::string RemoteSettings() const;
    void ApplyTo(Brova::GameConfig& config) const;
    std::string Describe() const;

    std::map<std::string, std::string> remoteItems;
    std::map<std::string, std::string> configFields;
};

}  // namespace Testing
