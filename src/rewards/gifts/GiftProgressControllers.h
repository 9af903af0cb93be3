#pragma once

#include "rewards/skins/BrovaSkinController.h"

namespace Brova {

/// The gifts, in the order in which they are given. It must be created before the game root.
class GiftProgressionRewardsConfig : public BehaviourHasInstance<GiftProgressionRewardsConfig> {
public:
    std::vector<SkinConfig> rewards;
};

/// Turns won levels into skins: the first gift that is still locked is the target, and each win
/// fills it by some points of a hundred.
class BrovaGiftSkinProgressionController : public Controller {
public:
    float progressionPerLevel = 15;  ///< The latest roll; not saved.

    virtual BrovaSkinController& SkinController() const = 0;
    static const std::vector<SkinConfig>& viewConfigs();
    float progressionForAd() const { return progressionPerLevel; }

    /// The null entity once every gift is unlocked, and while gifts are switched off.
    static Entity TargetEntity() { return ECSUtils::GetSingleEntity<WinProgressTarget>(true); }
    static bool ProgressionExists() { return bool(TargetEntity()); }
    /// These two need a target.
    static SkinProgressiveLock Data();
    SkinConfig GetTargetConfig() const;

    /// Rolls `progressionPerLevel` anew.
    float GetPerLevelProgression();
    /// What would overflow is dropped.
    static void AddProgress(float value);
    /// Unlocks the skin, and moves on to the next gift.
    void CompleteProgression(int64_t id, bool own);
    /// For once a video has been watched. Only a skin that is `isForAd` can be owned so.
    void OwnSkin(int64_t id) { SkinController().TryGetSkinForAd(id); }
    void ProgressiveLockNext();
    static void ClearProgression();

    void OnInited() override;
    bool UpdatesAfter(const Controller& other) const override {
        return other.Is<BrovaSkinController>();
    }
};

template <class TController, class TSkin>
class BrovaGiftSkinProgressionControllerOf : public BrovaGiftSkinProgressionController {
public:
    BrovaSkinController& SkinController() const override {
        return *Get<BrovaSkinControllerOf<TController, TSkin>>();
    }
};

class BrovaBGGiftProgressController
    : public BrovaGiftSkinProgressionControllerOf<BackgroundSkins, BrovaBackgroundSkin> {};

}  // namespace Brova
