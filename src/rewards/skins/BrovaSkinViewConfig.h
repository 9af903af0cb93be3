#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "rewards/skins/BrovaItemViewConfig.h"
#include "sewing/thread/LineSkin.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Brova {

class BrovaSkinController;
class LineIconRenderer;

/// The feature that unlocks a skin.
enum class SkinLockType { None, Roulette, Progress, Quest, Other };

/// How a skin is obtained. The kinds below add what it looks like.
class BrovaSkinViewConfig : public BrovaItemViewConfig {
public:
    bool startClaimed = false;
    int price = 100;
    bool isForAd = false;   ///< Costs a rewarded video in place of the price.
    bool isUnique = false;  ///< Marked out in the shop.
    SkinLockType lockType = SkinLockType::None;

    /// A skin is locked only while the feature that unlocks it is switched on.
    bool GetStartLocked() const;
    bool StartLocked() const { return GetStartLocked(); }
    /// The controller of this kind of skin.
    virtual Ref<BrovaSkinController> Controller() const { return nullptr; }
};

using SkinConfig = std::shared_ptr<const BrovaSkinViewConfig>;

class BrovaLineSkinViewConfig : public BrovaSkinViewConfig, public LineSkin {
public:
    Ref<LineIconRenderer> iconRenderer;  ///< The template of its live preview. Optional.

    Ref<BrovaSkinController> Controller() const override;
};

/// The hand is its icon.
class BrovaHandSkinViewConfig : public BrovaSkinViewConfig {
public:
    Ref<BrovaSkinController> Controller() const override;
};

class BrovaBackgroundSkinViewConfig : public BrovaSkinViewConfig {
public:
    Material backgroundMaterial;
    bool is2to1Ratio = false;  ///< Goes on the level's custom-size background.

    Ref<BrovaSkinController> Controller() const override;
};

/// The catalogue, in the shop's order. It must be created before the game root. Within a list the
/// ids are unique, and the first skin that is `startClaimed` is the default.
class BrovaSkinViewConfigs : public BehaviourHasInstance<BrovaSkinViewConfigs> {
public:
    std::vector<std::shared_ptr<BrovaLineSkinViewConfig>> lineSkins;
    std::vector<std::shared_ptr<BrovaHandSkinViewConfig>> handSkins;
    std::vector<std::shared_ptr<BrovaBackgroundSkinViewConfig>> bgItems;
};

}  // namespace Brova
