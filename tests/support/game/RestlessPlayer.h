#pragma once

#include <random>
#include <string>

#include "support/game/SewingPlayer.h"

namespace Testing {

/// Sews as a person does: between holes it pauses, lifts the finger, wiggles or pulls hard, and it
/// undoes a wrong hole a few times before it gives in. An odd seed follows the hint's order; an
/// even one finds a way of its own from pair to pair, slanting stitches and all.
class RestlessPlayer {
public:
    RestlessPlayer(SceneDriver& driver, unsigned seed);

    /// Sews what it can and pulls. False when the level does not end, with however many stars.
    [[nodiscard]] bool PlayToEnd();
    const std::string& problem() const { return player_.problem(); }

private:
    float Between(float least, float most);
    /// Null when there is no hole to go to.
    Sewing::SewingHole* Choose();
    void Fidget();
    void Undo();

    SceneDriver& driver_;
    std::mt19937 random_;
    bool followsHint_;
    SewingPlayer player_;
    int rounds_ = 0;
};

}  // namespace Testing
