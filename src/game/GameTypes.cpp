/*
 * Fills the type registry with the game's own types, so that they can be found by their text
 * names. `RegisterGameTypes` is the single entry point: it enters the balance configs described
 * here, then hands over to the sewing, remote config and sharing modules, which enter their own
 * types. Nothing is returned or kept here; the registry is the only thing changed.
 */
#include "game/GameTypes.h"

#include "engine/types/TypeBuilder.h"
#include "game/BrovaGeneralConfig.h"
#include "game/levels/LevelsConfig.h"
#include "game/money/BrovaMoneyConfig.h"
#include "rewards/skins/SkinFamilies.h"
#include "services/remote/RemoteItems.h"
#include "services/share/ShareButton.h"
#include "sewing/SewingTypes.h"

namespace Brova {
namespace {

// The strings are the names the types and fields go by outside the code, so a C++ rename must
// leave them as they are.
void RegisterBalanceConfigs() {
    RegisterClass<BrovaGeneralConfig>("Brova.BrovaGeneralConfig")
        .Extends<BalanceSettings>()
        .Field("CameraIndex", &BrovaGeneralConfig::CameraIndex)
        .Field("showNoTouchInterstitial", &BrovaGeneralConfig::showNoTouchInterstitial)
        .Field("showNoTouchInterstitialTime", &BrovaGeneralConfig::showNoTouchInterstitialTime);
    RegisterClass<BrovaMoneyConfig>("Brova.BrovaMoneyConfig")
        .Extends<BalanceSettings>()
        .Field("levelWinMoneyBase", &BrovaMoneyConfig::levelWinMoneyBase)
        .Field("levelWinMoney1", &BrovaMoneyConfig::levelWinMoney1)
        .Field("levelWinMoney2", &BrovaMoneyConfig::levelWinMoney2)
        .Field("levelWinMoney3", &BrovaMoneyConfig::levelWinMoney3)
        .Field("levelWinMoneyCoef", &BrovaMoneyConfig::levelWinMoneyCoef);
    RegisterClass<BrovaMoneySkinConfig>("Brova.BrovaMoneySkinConfig")
        .Extends<BalanceSettings>()
        .Field("priceBase", &BrovaMoneySkinConfig::priceBase)
        .Field("priceMul", &BrovaMoneySkinConfig::priceMul);
    RegisterClass<BrovaProgressSkinConfig>("Brova.BrovaProgressSkinConfig")
        .Extends<BalanceSettings>()
        .Field("percentsPerLevelMin", &BrovaProgressSkinConfig::percentsPerLevelMin)
        .Field("percentsPerLevelMax", &BrovaProgressSkinConfig::percentsPerLevelMax);
    // A plain record: unlike its neighbours it has no `Extends`, so it is not entered as a balance
    // config of its own.
    RegisterClass<LevelConfig>("Brova.LevelConfig")
        .Field("type", &LevelConfig::type)
        .Field("name", &LevelConfig::name)
        .Field("icon", &LevelConfig::icon)
        .Field("color", &LevelConfig::color)
        .Field("locDescriptionKey", &LevelConfig::locDescriptionKey)
        .Field("locTypeNameKey", &LevelConfig::locTypeNameKey);
    RegisterClass<LevelsConfig>("Brova.LevelsConfig")
        .Extends<BalanceSettings>()
        .Field("configs", &LevelsConfig::configs);
}

}  // namespace

// A type added to one of these modules belongs in that module's function; a new balance config
// belongs in the helper above.
void RegisterGameTypes() {
    RegisterBalanceConfigs();
    Sewing::RegisterSewingTypes();
    RemoteConfig::RegisterItemTypes();
    Share::ShareSettings::RegisterType();
}

}  // namespace Brova
