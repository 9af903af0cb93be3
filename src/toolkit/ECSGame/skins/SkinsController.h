#pragma once

#include "toolkit/ECSGame/components/SkinComponents.h"
#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/ECSGame/root/Controller.h"
#include "toolkit/ECSGame/skins/SkinViewConfig.h"

namespace VelmarTools::ECSGame {

/// A family of skins: each is locked or unlocked, and one is active.
class SkinsController : public Controller {
public:
    virtual Entity entity() const = 0;
    virtual SkinViewConfigs viewConfigs() const = 0;

    std::vector<Skin>& skins() const { return ECSUtils::GetBuffer<Skin>(entity()); }
    int skinsCount() const { return int(skins().size()); }
    /// Throws `std::out_of_range` outside the list.
    bool IsLocked(int ind) const { return skins().at(ind).locked; }
    int unlockedSkinsCount() const;
    bool anySkinLocked() const { return unlockedSkinsCount() < skinsCount(); }

    int activeSkinInd() const;
    /// Tests neither the lock nor the range.
    virtual void ActivateSkin(int ind);

    void InitDefault() override;
    /// Adds the skins that the list has gained since the game was saved.
    void OnInited() override { AddMissingSkins(); }
    int updateEvery() const override { return 2; }

protected:
    /// Also activates it.
    virtual void UnlockSkin(int ind);

private:
    void AddMissingSkins();
};

/// The family whose entity carries the marker `T`.
template <class T>
class SkinsControllerOf : public SkinsController {
public:
    Entity entity() const override { return ECSUtils::GetSingleEntity<T>(); }

    void InitDefault() override {
        ECSUtils::CreateEntity(T{});
        SkinsController::InitDefault();
    }
    void OnInited() override {
        // A save may be older than the family.
        if (!ECSUtils::GetSingleEntity<T>(true)) InitDefault();
        SkinsController::OnInited();
    }
};

}  // namespace VelmarTools::ECSGame
