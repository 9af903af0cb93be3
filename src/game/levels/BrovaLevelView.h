#pragma once

#include <string>

#include "game/Prelude.h"
#include "toolkit/ECSGame/levels/LevelView.h"

namespace Brova {

/// On the root of every level template.
class BrovaLevelView : public LevelView {
public:
    // The level view fills these in on the copy that it shows.
    int actualPrefabIndex = 0;
    std::string actualPrefabName;
    Ref<BrovaLevelView> actualPrefab;

    // How the toy stands in the closet.
    float scaleInClsoet = 1;
    Vec3 offsetInCloset{0};

    /// "Level 1" for index 0, translated.
    static std::string NumberedName();

    std::string locationName() const override;
    /// Asks for the mid-level interstitial once most of the level is sewn.
    void OnLocationShown() override;
    /// For authoring tools.
    void ResetHolesScale();

private:
    Task<> WatchForMidLevel();
};

}  // namespace Brova
