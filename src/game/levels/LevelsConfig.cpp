/*
 * Finds how a level type is presented and translates its texts, skipping the translation for an
 * empty key.
 */
#include "game/levels/LevelsConfig.h"

#include <algorithm>

#include "platform/text/Localization.h"

namespace Brova {

std::string LevelConfig::GetDescription() const {
    return locDescriptionKey.empty() ? "" : Platform::Translate(locDescriptionKey);
}

std::string LevelConfig::GetTypeName() const {
    return locTypeNameKey.empty() ? "" : Platform::Translate(locTypeNameKey);
}

const LevelConfig* LevelsConfig::GetLevelTypeConfig(LevelType type) const {
    const auto found = std::ranges::find(configs, type, &LevelConfig::type);
    // Points into `configs`, so it must not be kept across changes to that vector.
    return found == configs.end() ? nullptr : &*found;
}

}  // namespace Brova
