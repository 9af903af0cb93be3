#pragma once

#include "game/Prelude.h"
#include "toolkit/ECSGame/skins/MoneySkinController.h"
#include "toolkit/ECSGame/skins/ProgressSkinController.h"
#include "toolkit/settings/BalanceSettings.h"
#include "toolkit/skins/CharacterSkinSetter.h"

// The toolkit's two families of skins. They are saved with every game, though no screen sells them.
namespace Brova {

class BrovaMoneySkinConfig : public BalanceSettingsOf<BrovaMoneySkinConfig> {
public:
    int priceBase = 200;
    int priceMul = 2;  ///< For each skin that is unlocked after the first.
};

/// Its skins have indices and no ids, so it cannot drive a skin setter: the four operations of
/// `ISkinController` throw `std::logic_error`.
class BrovaMoneySkinController : public MoneySkinController, public DiZador::ISkinController {
public:
    Event<int> SkinActivated;

    /// Stops at the largest int.
    int GetSkinPrice(int unlockedSkinsCount) const override;

    int GetSkinInd() const { return activeSkinInd(); }
    void InvokeSkinActivated(int index) const { SkinActivated.Raise(index); }

    void Subscribe(Object& owner, SkinHandler action) override;
    void Unsubscribe(const Object& owner) override;
    void InvokeSkinActivated(std::int64_t id) override;
    std::int64_t GetSkinId() override;
};

class BrovaProgressSkinConfig : public BalanceSettingsOf<BrovaProgressSkinConfig> {
public:
    int percentsPerLevelMin = 20;
    int percentsPerLevelMax = 40;  ///< Included.
};

class BrovaProgressSkinController : public ProgressSkinController {
protected:
    int GetPercentsPerLevel() override;
};

}  // namespace Brova
