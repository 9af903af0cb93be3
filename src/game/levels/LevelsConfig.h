#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/levels/LevelType.h"
#include "toolkit/settings/BalanceSettings.h"

namespace Engine {
struct Sprite;
}

namespace Brova {

/// How one type of level is presented.
struct LevelConfig {
    LevelType type = LevelType::Regular;
    std::string name = "A0";  ///< Stands right before a bonus level's number.
    std::shared_ptr<Sprite> icon;
    Color color{1, 1, 1, 1};
    std::string locDescriptionKey;
    std::string locTypeNameKey;

    /// Translated; empty without a key.
    std::string GetDescription() const;
    std::string GetTypeName() const;
};

class LevelsConfig : public BalanceSettingsOf<LevelsConfig> {
public:
    std::vector<LevelConfig> configs;

    /// The first of that type, or null.
    const LevelConfig* GetLevelTypeConfig(LevelType type) const;
};

}  // namespace Brova
