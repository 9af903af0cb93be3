#pragma once

#include <cstdint>

namespace VelmarTools::ECSGame {

namespace Locations {

struct LocationsData {
    int32_t currLocationInd = 0;  ///< -1 while no location is shown.
};

}  // namespace Locations

/// Lives on the entity that carries LocationsData.
struct Level {
    enum class State { inMenu, playing, win, lose };

    State state = State::inMenu;
    int32_t levelsPlayed = 0;  ///< Wins and losses.
};

}  // namespace VelmarTools::ECSGame
