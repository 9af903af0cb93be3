#pragma once

#include <memory>
#include <vector>

#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
struct Sprite;
}

// A skin is known everywhere by its index in its family's list. The lists must be created before
// the game root.
namespace VelmarTools::ECSGame {

struct SkinViewConfig {
    std::shared_ptr<Sprite> ico;
    bool startUnlocked = false;
};

struct MoneySkinViewConfig : SkinViewConfig {};

struct ProgressSkinViewConfig : SkinViewConfig {
    std::shared_ptr<Sprite> icoFilled;  ///< Covers the icon in proportion to the progress.
};

class MoneySkinsViewConfig : public BehaviourHasInstance<MoneySkinsViewConfig> {
public:
    std::vector<MoneySkinViewConfig> items;
};

class ProgressSkinsViewConfig : public BehaviourHasInstance<ProgressSkinsViewConfig> {
public:
    std::vector<ProgressSkinViewConfig> items;
};

/// A family's list, whatever the class of its entries. Do not keep it past the current call.
using SkinViewConfigs = std::vector<const SkinViewConfig*>;

/// Empty when the scene has no such list.
template <class Holder>
SkinViewConfigs ViewConfigsOf() {
    SkinViewConfigs configs;
    if (!Holder::instance) return configs;
    for (const SkinViewConfig& config : Holder::instance->items) configs.push_back(&config);
    return configs;
}

}  // namespace VelmarTools::ECSGame
