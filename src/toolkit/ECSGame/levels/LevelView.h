#pragma once

#include "toolkit/ECSGame/locations/LocationView.h"

namespace VelmarTools::ECSGame {

class LevelView : public LocationView {
public:
    /// When empty, the level goes by the current level's number.
    std::string _locationName;

    std::string locationName() const override;
};

}  // namespace VelmarTools::ECSGame
