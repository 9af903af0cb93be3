/*
 * Lists what changed in the stored data between neighbouring versions, from 1 to 17, as one base
 * class per step. The class of the same name without `Base` derives from it and overrides its
 * hooks. A hook's name spells out the kind of type, the type, the field if there is one, and
 * whether it was added or removed. The first macro argument is the kind of difference the override
 * receives.
 */
#pragma once

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"

/// For each step, one hook per difference between the two stored schemas.
namespace VelmarTools::ECSGame::DataMigration {

// A step without hooks still has its class, because `AddMigrationSteps` registers every step with
// its base and the chain has no gaps.
class MigrationV1V2Base : public Migration {};
class MigrationV2V3Base : public Migration {};

class MigrationV3V4Base : public Migration {
protected:
    MIGRATION_HOOK(TypeAdded, OnComponent_ClosetInfo_Added);
    MIGRATION_HOOK(TypeAdded, OnBuffer_ToyInfo_Added);
    // Field hooks also name the stored type and the owner: here a `Single` called `lastShownTime`
    // in `RateUsData`.
    MIGRATION_HOOK(FieldRemoved, OnField_Single_lastShownTime_Removed_In_RateUsData);
};

class MigrationV4V5Base : public Migration {};
class MigrationV5V6Base : public Migration {};
class MigrationV6V7Base : public Migration {};
class MigrationV7V8Base : public Migration {};

// The old skin model arrives here: `BrovaSkinsData` and the `BrovaSkin` buffer, which
// `MigrationV14V15` later takes apart.
class MigrationV8V9Base : public Migration {
protected:
    MIGRATION_HOOK(TypeAdded, OnComponent_CupboardSkin_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_LineSkin_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_NeedleSkin_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_BrovaSkinsData_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_TipsCount_Added);
    MIGRATION_HOOK(TypeAdded, OnBuffer_BrovaSkin_Added);
    // This field and the removal below are two separate differences, so no value passes from one
    // to the other by itself.
    MIGRATION_HOOK(FieldAdded, OnField_Int32_openedToysCount_Added_In_ClosetInfo);
    MIGRATION_HOOK(FieldRemoved, OnField_Int32_maxOpenedToy_Removed_In_ClosetInfo);
    MIGRATION_HOOK(FieldAdded, OnField_Boolean_isLocked_Added_In_ToyInfo);
    MIGRATION_HOOK(FieldRemoved, OnField_Single_angle_Removed_In_ToyInfo);
    MIGRATION_HOOK(FieldRemoved, OnField_Single_x_Removed_In_ToyInfo);
    MIGRATION_HOOK(FieldRemoved, OnField_Single_y_Removed_In_ToyInfo);
};

class MigrationV9V10Base : public Migration {};

class MigrationV10V11Base : public Migration {
protected:
    // The new field belongs to the elements of a buffer, so the value from this hook is meant for
    // skins that are already stored.
    MIGRATION_HOOK(FieldAdded, OnField_Boolean_shownAvailable_Added_In_BrovaSkin);
};

class MigrationV11V12Base : public Migration {
protected:
    MIGRATION_HOOK(TypeAdded, OnComponent_BonusLevelIndexTag_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_BonusLevelPriority_Added);
    MIGRATION_HOOK(FieldAdded, OnField_Int32_lastPlayedToyHashcode_Added_In_ClosetInfo);
};

// `HandSkin` comes here and `BackgroundSkin` one step later, while `LineSkin` dates from version
// 9. All three go again in the step to version 15.
class MigrationV12V13Base : public Migration {
protected:
    MIGRATION_HOOK(TypeAdded, OnComponent_HandSkin_Added);
};

class MigrationV13V14Base : public Migration {
protected:
    MIGRATION_HOOK(TypeAdded, OnComponent_BackgroundSkin_Added);
};

// Replaces the buffers of skins with entities. The plural types mark the controllers, and the
// `Brova...Skin` types mark single skins.
class MigrationV14V15Base : public Migration {
protected:
    MIGRATION_HOOK(TypeAdded, OnComponent_ActiveSkinId_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_BackgroundSkins_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_DailyActivity_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_HandSkins_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_LineSkins_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_PassedLevels_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_QuestData_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_QuestsTag_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_RouletteTag_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_BrovaBackgroundSkin_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_BrovaHandSkin_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_BrovaLineSkin_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_BrovaSkinId_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_SkinForAd_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_SkinLocked_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_SkinNotShownAvailable_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_SkinOwned_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_SkinProgressiveLock_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_TimeStamp_Added);
    MIGRATION_HOOK(TypeAdded, OnComponent_WinProgressTarget_Added);
    // These three are renamed to their plural forms by the step itself. `BrovaSkinsData` and
    // `BrovaSkin` have no removal hook.
    MIGRATION_HOOK(ComponentRemoved, OnComponent_BackgroundSkin_Removed);
    MIGRATION_HOOK(ComponentRemoved, OnComponent_HandSkin_Removed);
    MIGRATION_HOOK(ComponentRemoved, OnComponent_LineSkin_Removed);
};

class MigrationV15V16Base : public Migration {
protected:
    MIGRATION_HOOK(TypeAdded, OnComponent_SystemInfo_Added);
    MIGRATION_HOOK(TypeAdded, OnBuffer_LevelInfo_Added);
};

class MigrationV16V17Base : public Migration {};

}  // namespace VelmarTools::ECSGame::DataMigration
