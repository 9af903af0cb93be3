/*
 * Ties C++ types to the names under which save files know them. Each registration gives a type its
 * full name and pairs field names with member pointers, so a C++ member can be renamed while its
 * string stays. The component and buffer helpers also attach the number of members, counted from
 * the type itself, so a new member changes that number even before it gets a `Field` line.
 * `RegisterSavedTypes` runs the groups in turn.
 */
#include "toolkit/ECSGame/save/SavedTypes.h"

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/Decimal.h"
#include "toolkit/ECSGame/components/CoreComponents.h"
#include "toolkit/ECSGame/components/DurableProcess.h"
#include "toolkit/ECSGame/components/LevelComponents.h"
#include "toolkit/ECSGame/components/MoneyComponents.h"
#include "toolkit/ECSGame/components/SkinComponents.h"
#include "toolkit/ECSGame/save/DataVersion.h"

namespace VelmarTools::ECSGame {
namespace {

void RegisterCore() {
    // Gets the `BufferElement` marker where the components below get `ComponentData`; apart from
    // that the two helpers do the same.
    RegisterBufferElement<StringChar>("VelmarTools.ECSGame.StringChar")
        .Field("charInt", &StringChar::charInt);
    RegisterComponent<Id>("VelmarTools.ECSGame.Id").Field("id", &Id::id);
    RegisterComponent<Ids>("VelmarTools.ECSGame.Ids").Field("maxUsedId", &Ids::maxUsedId);
    // If the struct has three members, braces with one, two and three `AnyField` values compile
    // and four do not, so `CountFields` arrives at 3, matching the three `Field` calls.
    RegisterComponent<GameTimeData>("VelmarTools.ECSGame.GameTimeData")
        .Field("lastOnlineTimestamp", &GameTimeData::lastOnlineTimestamp)
        .Field("totalOnlineTime", &GameTimeData::totalOnlineTime)
        .Field("totalOfflineTime", &GameTimeData::totalOfflineTime);
    // Like the other components, this has to stay an aggregate: with a constructor of its own,
    // `CountFields` would count constructor arguments instead of members.
    RegisterComponent<DurableProcess>("VelmarTools.ECSGame.DurableProcess")
        .Field("elapsed", &DurableProcess::elapsed)
        .Field("duration", &DurableProcess::duration)
        .Field("paused", &DurableProcess::paused)
        .Field("_speedMinus1", &DurableProcess::_speedMinus1)
        .Field("ticksOffline", &DurableProcess::ticksOffline);
}

void RegisterLevels() {
    // A namespace adds a dot to the saved name, while an enclosing type adds a plus, as in
    // `Level+State` below.
    RegisterComponent<Locations::LocationsData>("VelmarTools.ECSGame.Locations.LocationsData")
        .Field("currLocationInd", &Locations::LocationsData::currLocationInd);
    // Each constant is paired with its saved name by hand, so a new state has no name until it
    // gets a pair here. `NestedIn` takes the outer type as a C++ type, and is called before
    // `Level` itself is registered.
    RegisterEnum<Level::State>("VelmarTools.ECSGame.Level+State",
                               {{"inMenu", Level::State::inMenu},
                                {"playing", Level::State::playing},
                                {"win", Level::State::win},
                                {"lose", Level::State::lose}})
        .NestedIn<Level>();
    RegisterComponent<Level>("VelmarTools.ECSGame.Level")
        .Field("state", &Level::state)
        .Field("levelsPlayed", &Level::levelsPlayed);
}

void RegisterMoney() {
    RegisterComponent<IsPlayer>("VelmarTools.ECSGame.IsPlayer")
        .Field("ignored", &IsPlayer::ignored);
    RegisterComponent<PlayerMoney>("VelmarTools.ECSGame.PlayerMoney")
        .Field("amount", &PlayerMoney::amount)
        .Field("income", &PlayerMoney::income)
        .Field("remainingToUpdate", &PlayerMoney::remainingToUpdate);
    RegisterComponent<IncomeMultiplier>("VelmarTools.ECSGame.IncomeMultiplier")
        .Field("multiplier", &IncomeMultiplier::multiplier);
    RegisterEnum<MoneySoaking::State>("VelmarTools.ECSGame.MoneySoaking+State",
                                      {{"Explosion", MoneySoaking::State::Explosion},
                                       {"FirstAddingDelay", MoneySoaking::State::FirstAddingDelay},
                                       {"AddingMoney", MoneySoaking::State::AddingMoney}})
        .NestedIn<MoneySoaking>();
    // Not nested in a component, hence neither a plus in the name nor a `NestedIn`.
    RegisterEnum<CurrencyType>("VelmarTools.ECSGame.CurrencyType",
                               {{"Soft", CurrencyType::Soft}, {"Hard", CurrencyType::Hard}});
    RegisterComponent<MoneySoaking>("VelmarTools.ECSGame.MoneySoaking")
        .Field("state", &MoneySoaking::state)
        .Field("currency", &MoneySoaking::currency)
        .Field("totalIncome", &MoneySoaking::totalIncome)
        .Field("moneyChunksCompleted", &MoneySoaking::moneyChunksCompleted)
        .Field("bonus", &MoneySoaking::bonus);
}

void RegisterSkins() {
    RegisterComponent<SkinsData>("VelmarTools.ECSGame.SkinsData")
        .Field("activeSkinInd", &SkinsData::activeSkinInd);
    RegisterBufferElement<Skin>("VelmarTools.ECSGame.Skin").Field("locked", &Skin::locked);
    // `RegisterTag` adds the field itself and returns nothing, so no `Field` can be chained.
    RegisterTag<MoneySkin>("VelmarTools.ECSGame.MoneySkin");
    RegisterComponent<ProgressSkin>("VelmarTools.ECSGame.ProgressSkin")
        .Field("percentsProgress", &ProgressSkin::percentsProgress)
        .Field("skinIndToUnlock", &ProgressSkin::skinIndToUnlock);
}

void RegisterSettings() {
    using DataMigration::MigrationSettings;
    using Entry = MigrationSettings::VersionMetaData;
    // The settings go through `RegisterClass` rather than the component and buffer helpers, so
    // they do not get the marker and member count that those attach.
    RegisterClass<DataVersion>("VelmarTools.ECSGame.DataVersion")
        .Field("_versionInd", &DataVersion::_versionInd);
    RegisterClass<Entry>("VelmarTools.ECSGame.DataMigration.MigrationSettings+VersionMetaData")
        .NestedIn<MigrationSettings>()
        .Field("version", &Entry::version)
        .Field("metaData", &Entry::metaData)
        .Field("shownVersion", &Entry::shownVersion)
        .Field("whatsNew", &Entry::whatsNew)
        .Field("noWhatsNewOk", &Entry::noWhatsNewOk)
        .Field("testSave", &Entry::testSave)
        .Field("noTestSaveOk", &Entry::noTestSaveOk)
        .Field("dontForget", &Entry::dontForget);
    RegisterClass<MigrationSettings>("VelmarTools.ECSGame.DataMigration.MigrationSettings")
        .Field("metaDatas", &MigrationSettings::metaDatas)
        .Field("debugShowMigrationFrom", &MigrationSettings::debugShowMigrationFrom)
        .Field("noNewVersionWindowOk", &MigrationSettings::noNewVersionWindowOk);
}

}  // namespace

void RegisterSavedTypes() {
    // Registered as one primitive value, so none of its members are listed.
    RegisterType<DataMigration::Decimal>("System.Decimal", TypeKind::Primitive);
    RegisterCore();
    RegisterLevels();
    RegisterMoney();
    RegisterSkins();
    RegisterSettings();
}

}  // namespace VelmarTools::ECSGame
