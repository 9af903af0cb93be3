/*
 * Ties the game's components, buffers and enums to the names they have in stored data, then adds
 * the migration steps and sets the data version. The names are part of the save format: the
 * migration steps look up data by the same strings, such as "Brova.LineSkins". A C++ type or
 * member can be renamed freely, but a changed string, or a changed set of fields, needs a
 * migration step.
 */
#include "game/saves/Saves.h"

#include "game/Prelude.h"
#include "game/chooser/ChooserComponents.h"
#include "game/levels/BonusLevelComponents.h"
#include "game/saves/MigrationSteps.h"
#include "rewards/closet/ClosetComponents.h"
#include "rewards/quests/QuestComponents.h"
#include "rewards/roulette/RouletteComponents.h"
#include "rewards/skins/LegacySkinComponents.h"
#include "rewards/skins/SkinComponents.h"
#include "services/rating/RateUsData.h"
#include "sewing/hints/TipsCount.h"
#include "toolkit/ECSGame/save/DataVersion.h"
#include "toolkit/ECSGame/save/SavedTypes.h"

namespace Brova {
namespace {

void RegisterProgress() {
    // This name has no "Brova." in front, unlike the others here. It has to stay as it is for
    // stored data to match.
    RegisterComponent<TipsCount>("TipsCount").Field("count", &TipsCount::count);
    RegisterComponent<SystemInfo>("Brova.SystemInfo")
        .Field("lastLevelHashcode", &SystemInfo::lastLevelHashcode);
    // A buffer element: one entity can hold many of them, while it holds a component once.
    RegisterBufferElement<LevelInfo>("Brova.LevelInfo")
        .Field("levelHashcode", &LevelInfo::levelHashcode);
    // Pairs each enumerator with a name. It is registered before `BonusLevelPriority`, which has a
    // field of this type.
    RegisterEnum<LevelType>("Brova.LevelType",
                            {{"Regular", LevelType::Regular},
                             {"Bonus_Harder", LevelType::Bonus_Harder},
                             {"Bonus_StarChain", LevelType::Bonus_StarChain},
                             {"Bonus_SewChain", LevelType::Bonus_SewChain},
                             {"Bonus_DifferentThreads", LevelType::Bonus_DifferentThreads},
                             {"Bonus_FakeHoles", LevelType::Bonus_FakeHoles}});
    RegisterComponent<BonusLevelIndexTag>("Brova.BonusLevelIndexTag")
        .Field("levelIndex", &BonusLevelIndexTag::levelIndex);
    RegisterComponent<BonusLevelPriority>("Brova.BonusLevelPriority")
        .Field("hasPriority", &BonusLevelPriority::hasPriority)
        .Field("levelType", &BonusLevelPriority::levelType)
        .Field("priorityIndex", &BonusLevelPriority::priorityIndex)
        .Field("currentTypeIndex", &BonusLevelPriority::currentTypeIndex);
    // Only `showTimes` is listed, as `lastShownTime` was removed in the step to version 4.
    RegisterComponent<RateUsData>("Brova.RateUsData").Field("showTimes", &RateUsData::showTimes);
}

void RegisterRewards() {
    // `openedToysCount` dates from version 9 and `lastPlayedToyHashcode` from version 12; for
    // older saves the migration hooks supply 0.
    RegisterComponent<Closet::ClosetInfo>("Brova.Closet.ClosetInfo")
        .Field("openedToysCount", &Closet::ClosetInfo::openedToysCount)
        .Field("lastPlayedToy", &Closet::ClosetInfo::lastPlayedToy)
        .Field("lastPlayedToyHashcode", &Closet::ClosetInfo::lastPlayedToyHashcode);
    // `isLocked` came in the step to version 9, which also removed the angle and the position.
    RegisterBufferElement<Closet::ToyInfo>("Brova.Closet.ToyInfo")
        .Field("isLocked", &Closet::ToyInfo::isLocked)
        .Field("starsCount", &Closet::ToyInfo::starsCount)
        .Field("toyHashcode", &Closet::ToyInfo::toyHashcode);
    // Comes before `QuestData`, whose `state` uses it.
    RegisterEnum<QuestState>("Brova.QuestState", {{"None", QuestState::None},
                                                  {"Ready", QuestState::Ready},
                                                  {"Started", QuestState::Started},
                                                  {"Completed", QuestState::Completed},
                                                  {"Failed", QuestState::Failed},
                                                  {"Closed", QuestState::Closed}});
    // A tag has no fields: its presence on an entity is all that is stored.
    RegisterTag<QuestsTag>("Brova.QuestsTag");
    RegisterComponent<QuestData>("Brova.QuestData")
        .Field("id", &QuestData::id)
        .Field("state", &QuestData::state);
    RegisterComponent<PassedLevels>("Brova.PassedLevels").Field("value", &PassedLevels::value);
    RegisterComponent<DailyActivity>("Brova.DailyActivity")
        .Field("startDay", &DailyActivity::startDay)
        .Field("days", &DailyActivity::days);
    RegisterTag<RouletteTag>("Brova.RouletteTag");
    RegisterComponent<TimeStamp>("Brova.TimeStamp").Field("ticks", &TimeStamp::ticks);
}

// The present form of the skins. A controller carries one of the three plural tags and an
// `ActiveSkinId`. Each skin is an entity of its own with a `BrovaSkinId`, the tag of its kind, and
// further tags for its state.
void RegisterSkins() {
    RegisterTag<LineSkins>("Brova.LineSkins");
    RegisterTag<HandSkins>("Brova.HandSkins");
    RegisterTag<BackgroundSkins>("Brova.BackgroundSkins");
    RegisterComponent<ActiveSkinId>("Brova.ActiveSkinId")
        .Field("activeSkinId", &ActiveSkinId::activeSkinId);
    RegisterComponent<BrovaSkinId>("Brova.BrovaSkinId").Field("id", &BrovaSkinId::id);
    RegisterTag<BrovaLineSkin>("Brova.BrovaLineSkin");
    RegisterTag<BrovaHandSkin>("Brova.BrovaHandSkin");
    RegisterTag<BrovaBackgroundSkin>("Brova.BrovaBackgroundSkin");
    // Ownership is the presence of this tag. Migration adds it to skins whose old `bought` flag
    // was set.
    RegisterTag<SkinOwned>("Brova.SkinOwned");
    RegisterTag<SkinLocked>("Brova.SkinLocked");
    RegisterTag<SkinForAd>("Brova.SkinForAd");
    // Stored in the negative, so a skin that was already shown carries nothing.
    RegisterTag<SkinNotShownAvailable>("Brova.SkinNotShownAvailable");
    RegisterComponent<SkinProgressiveLock>("Brova.SkinProgressiveLock")
        .Field("target", &SkinProgressiveLock::target)
        .Field("progress", &SkinProgressiveLock::progress);
    RegisterTag<WinProgressTarget>("Brova.WinProgressTarget");
}

// The form before version 15. These types remain part of the registered schema, and no migration
// step has a removal hook for them. The singular `LineSkin`, `HandSkin` and `BackgroundSkin` are
// absent, in line with their removal hooks in the step to version 15.
void RegisterLegacySkins() {
    RegisterComponent<BrovaSkinsData>("Brova.BrovaSkinsData")
        .Field("activeSkinIndex", &BrovaSkinsData::activeSkinIndex);
    // Migration reads `id`, `bought` and `shownAvailable` from these elements, but not `locked`.
    RegisterBufferElement<BrovaSkin>("Brova.BrovaSkin")
        .Field("id", &BrovaSkin::id)
        .Field("locked", &BrovaSkin::locked)
        .Field("bought", &BrovaSkin::bought)
        .Field("shownAvailable", &BrovaSkin::shownAvailable);
    RegisterTag<NeedleSkin>("Brova.NeedleSkin");
    RegisterTag<CupboardSkin>("Brova.CupboardSkin");
}

}  // namespace

// Has to run before a save is read, since it supplies the types, the steps and the version that
// reading relies on.
void InstallSaves() {
    RegisterProgress();
    RegisterRewards();
    RegisterSkins();
    RegisterLegacySkins();
    Sewing::AddMigrationSteps();

    // The saved types are compiled in, so their version must not hang on an asset being there.
    DataVersion::instance()._versionInd = dataVersion;
}

}  // namespace Brova
