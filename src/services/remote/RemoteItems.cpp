/*
 * Registers the remote records with the engine's type system, tying each field to the text name
 * the publisher's service uses. Records with an on/off switch go through RegisterSwitch, which
 * adds that field first, and the others are registered directly. There is also a text form of the
 * inactivity settings.
 */
#include "services/remote/RemoteItems.h"

#include <fmt/format.h>

#include "engine/types/TypeBuilder.h"

namespace Brova::RemoteConfig {
namespace {

using Engine::RegisterClass;

// Compiles just for records that have an IsEnabled member. It returns the builder, so the record's
// other fields can be chained on.
template <class Record>
Engine::TypeBuilder<Record> RegisterSwitch(std::string name) {
    return RegisterClass<Record>(std::move(name)).Field("IsEnabled", &Record::IsEnabled);
}

}  // namespace

// The duration is printed under another label than its field's name: 7.5 gives "ShowDelay = 7.5".
std::string MRECInactivityAdsConfig::ToString() const {
    return fmt::format("IsEnabled = {}, ShowDelay = {}", IsEnabled, InactityScreenMrecDuration);
}

// The texts are the schema's names and must stay as they are, odd spellings included. A C++ member
// can be renamed without touching them.
void RegisterItemTypes() {
    RegisterClass<AdsConfig>("AdsConfig")
        .Field("ShowAdsAfterLevel", &AdsConfig::ShowAdsAfterLevel)
        .Field("ShowBannerAfterLevel", &AdsConfig::ShowBannerAfterLevel)
        .Field("FsBeforeWinScreen", &AdsConfig::FsBeforeWinScreen)
        .Field("NoThanksDelay", &AdsConfig::NoThanksDelay)
        .Field("FSOnWindowClose", &AdsConfig::FSOnWindowClose)
        .Field("ShowAdIconOnUndo", &AdsConfig::ShowAdIconOnUndo);
    RegisterClass<LineRemoteConfig>("LineRemoteConfig")
        .Field("LineWidth", &LineRemoteConfig::LineWidth)
        .Field("LineSpeed", &LineRemoteConfig::LineSpeed);
    // LevelsOrder is a list of names here, unlike the comma-separated text in LevelsOrderConfig,
    // and neither CopyInto nor ApplyLevelsOrder reads it.
    RegisterClass<BonusLevelConfig>("BonusLevelConfig")
        .Field("Period", &BonusLevelConfig::Period)
        .Field("VarnekBonusSystem", &BonusLevelConfig::VarnekBonusSystem)
        .Field("ShowSimpleTutorial", &BonusLevelConfig::ShowSimpleTutorial)
        .Field("VarnekBonusTime", &BonusLevelConfig::VarnekBonusTime)
        .Field("LevelsOrder", &BonusLevelConfig::LevelsOrder);
    RegisterClass<HolesConfig>("HolesConfig").Field("HoleSizeMult", &HolesConfig::HoleSizeMult);

    RegisterSwitch<LevelsOrderConfig>("LevelsOrderConfig")
        .Field("Order", &LevelsOrderConfig::Order);
    RegisterSwitch<GiftProgressConfig>("GiftProgressConfig")
        .Field("StartFromLevel", &GiftProgressConfig::StartFromLevel);
    RegisterSwitch<RouletteConfig>("RouletteConfig")
        .Field("StartFromLevel", &RouletteConfig::StartFromLevel);
    RegisterSwitch<HueConfig>("HueConfig")
        .Field("StartFromLevel", &HueConfig::StartFromLevel)
        .Field("CloseTimer", &HueConfig::CloseTimer)
        .Field("ButtonRV", &HueConfig::ButtonRV);
    RegisterSwitch<NoTouchFsConfig>("NoTouchFsConfig").Field("Delay", &NoTouchFsConfig::Delay);
    // The one record registered with a "RemoteConfig." prefix.
    RegisterSwitch<MRECInactivityAdsConfig>("RemoteConfig.MRECInactivityAdsConfig")
        .Field("InactityScreenMrecDuration", &MRECInactivityAdsConfig::InactityScreenMrecDuration);
    RegisterSwitch<QuestMissionsConfig>("QuestMissionsConfig");
    RegisterSwitch<ClientLevelSystem>("ClientLevelSystem");
    RegisterSwitch<LevelMapFixConfig>("LevelMapFixConfig");
    RegisterSwitch<EarlyEasyLevelConfig>("EarlyEasyLevelConfig");
    // CopyInto sets brainlessMode and useLevelTimer to false without looking at this record or the
    // next.
    RegisterSwitch<BrainlessModeConfig>("BrainlessModeConfig");
    RegisterSwitch<LevelTimerConfig>("LevelTimerConfig");
}

}  // namespace Brova::RemoteConfig
