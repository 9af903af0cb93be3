#pragma once

#include <string_view>

#include "support/game/GameDriver.h"
#include "support/game/SewingPlayer.h"

namespace Testing {

/// The whole game, without its ads, for tests of what happens inside one level.
class LevelDriver : public GameDriver {
public:
    explicit LevelDriver(Prizes prizes = Prizes::Off);
    explicit LevelDriver(std::string_view level) : LevelDriver() { Play(level); }

    /// Shows the level of that name, whether or not a list has it, and taps to play.
    void Play(std::string_view level);
    /// Waits until the level is won or lost, and gives its stars.
    int AwaitStars();

    Sewing::SewingManager& manager() const { return SewingPlayer::manager(); }

    SewingPlayer player{*this};
};

}  // namespace Testing
