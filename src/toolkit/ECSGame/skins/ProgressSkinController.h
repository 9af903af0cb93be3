#pragma once

#include "toolkit/ECSGame/skins/SkinsController.h"

namespace VelmarTools::ECSGame {

/// Skins that are earned: wins and ads fill one locked skin after another, by percent.
class ProgressSkinController : public SkinsControllerOf<ProgressSkin> {
public:
    static Ref<ProgressSkinsViewConfig> viewConfig() { return ProgressSkinsViewConfig::instance; }
    SkinViewConfigs viewConfigs() const override {
        return ViewConfigsOf<ProgressSkinsViewConfig>();
    }

    ProgressSkin data() const { return ECSUtils::GetComponentData<ProgressSkin>(entity()); }
    int percents() const { return data().percentsProgress; }
    /// -1 when no skin is locked.
    int skinIndToUnlock() const { return data().skinIndToUnlock; }
    /// 0 to 1.
    float progress() const { return Clamp01(float(percents()) * 0.01f); }
    /// 0 or 1 for any skin but the target.
    float GetProgress(int skinInd) const;
    bool unlockAvailable() const { return percents() >= 100; }

    /// How many times a win counts once an ad has been watched for it.
    virtual float adWinRewardMultiplier() const { return 5; }
    virtual int GetPercentsPerAd() { return 0; }
    void GiveWinProgress();
    void GiveAdProgress();
    /// Once `unlockAvailable`: takes the target or passes it over, and starts on the next one.
    void UnlockOrLooseSkin(bool unlocked);

    void InitDefault() override;
    void OnInited() override;

protected:
    virtual int GetPercentsPerLevel() = 0;

private:
    void AddPercents(int percents);
    void AimAfter(int prev);
    int GetNextSkinIndToUnlock(int prev) const;
};

}  // namespace VelmarTools::ECSGame
