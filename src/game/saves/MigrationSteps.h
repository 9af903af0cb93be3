/*
 * Answers each hook of the bases with what old data should get. Hooks for added and removed types,
 * and for removed fields, do nothing; hooks for added fields return the starting value for data
 * that is already stored. Only `MigrationV14V15` goes further and rebuilds the skins. A save
 * several versions old depends on the values of the earlier steps, as later ones read them.
 */
#pragma once

#include "game/saves/MigrationBases.h"

/// The steps between data versions. Added types get no entities here: the controllers create what
/// they miss when the world is ready.
namespace Sewing {

using namespace VelmarTools::ECSGame::DataMigration;

// Nothing differs between these versions, so the step only keeps the chain whole.
class MigrationV1V2 : public MigrationV1V2Base {};
class MigrationV2V3 : public MigrationV2V3Base {};

class MigrationV3V4 : public MigrationV3V4Base {
protected:
    void OnComponent_ClosetInfo_Added(const TypeAdded&) override {}
    void OnBuffer_ToyInfo_Added(const TypeAdded&) override {}
    // The old time is not carried over to another field; only `showTimes` is still registered for
    // this component.
    void OnField_Single_lastShownTime_Removed_In_RateUsData(const FieldRemoved&) override {}
};

class MigrationV4V5 : public MigrationV4V5Base {};
class MigrationV5V6 : public MigrationV5V6Base {};
class MigrationV6V7 : public MigrationV6V7Base {};
class MigrationV7V8 : public MigrationV7V8Base {};

// Brings in the closet's count and locks, and the first form of the skins.
class MigrationV8V9 : public MigrationV8V9Base {
protected:
    void OnComponent_CupboardSkin_Added(const TypeAdded&) override {}
    void OnComponent_LineSkin_Added(const TypeAdded&) override {}
    void OnComponent_NeedleSkin_Added(const TypeAdded&) override {}
    void OnComponent_BrovaSkinsData_Added(const TypeAdded&) override {}
    void OnComponent_TipsCount_Added(const TypeAdded&) override {}
    void OnBuffer_BrovaSkin_Added(const TypeAdded&) override {}
    // Starts at 0 whatever `maxOpenedToy` held, because that field's own hook below does not pass
    // its value on.
    UnversionedValue OnField_Int32_openedToysCount_Added_In_ClosetInfo(const FieldAdded&) override {
        return 0;
    }
    void OnField_Int32_maxOpenedToy_Removed_In_ClosetInfo(const FieldRemoved&) override {}
    // Toys that are already stored start locked. The returned type has to match the `Boolean` in
    // the hook's name, as the `0` above matches `Int32`.
    UnversionedValue OnField_Boolean_isLocked_Added_In_ToyInfo(const FieldAdded&) override {
        return true;
    }
    // The position and angle of a toy are dropped; the registered `ToyInfo` has no such fields.
    void OnField_Single_angle_Removed_In_ToyInfo(const FieldRemoved&) override {}
    void OnField_Single_x_Removed_In_ToyInfo(const FieldRemoved&) override {}
    void OnField_Single_y_Removed_In_ToyInfo(const FieldRemoved&) override {}
};

class MigrationV9V10 : public MigrationV9V10Base {};

class MigrationV10V11 : public MigrationV10V11Base {
protected:
    // Has an effect further on: `MigrationV14V15` gives each skin with `false` here the tag
    // `SkinNotShownAvailable`.
    UnversionedValue OnField_Boolean_shownAvailable_Added_In_BrovaSkin(const FieldAdded&) override {
        return false;
    }
};

class MigrationV11V12 : public MigrationV11V12Base {
protected:
    void OnComponent_BonusLevelIndexTag_Added(const TypeAdded&) override {}
    void OnComponent_BonusLevelPriority_Added(const TypeAdded&) override {}
    // Old saves have no record of the toy's hash code, so it starts at 0.
    UnversionedValue OnField_Int32_lastPlayedToyHashcode_Added_In_ClosetInfo(
        const FieldAdded&) override {
        return 0;
    }
};

class MigrationV12V13 : public MigrationV12V13Base {
protected:
    // The added tag is short-lived: `MigrationV14V15` renames it to `HandSkins`, and does the same
    // for `BackgroundSkin` from the next step.
    void OnComponent_HandSkin_Added(const TypeAdded&) override {}
};

class MigrationV13V14 : public MigrationV13V14Base {
protected:
    void OnComponent_BackgroundSkin_Added(const TypeAdded&) override {}
};

/// Turns each kind's buffer of skins into one entity per skin.
class MigrationV14V15 : public MigrationV14V15Base {
protected:
    // `MigrationV14V15` creates some of these types itself, such as `ActiveSkinId` and
    // `SkinOwned`, but in `OnMetaDataChange`, where it has the whole world at hand. The hooks for
    // single types stay empty.
    void OnComponent_ActiveSkinId_Added(const TypeAdded&) override {}
    void OnComponent_BackgroundSkins_Added(const TypeAdded&) override {}
    void OnComponent_DailyActivity_Added(const TypeAdded&) override {}
    void OnComponent_HandSkins_Added(const TypeAdded&) override {}
    void OnComponent_LineSkins_Added(const TypeAdded&) override {}
    void OnComponent_PassedLevels_Added(const TypeAdded&) override {}
    void OnComponent_QuestData_Added(const TypeAdded&) override {}
    void OnComponent_QuestsTag_Added(const TypeAdded&) override {}
    void OnComponent_RouletteTag_Added(const TypeAdded&) override {}
    void OnComponent_BrovaBackgroundSkin_Added(const TypeAdded&) override {}
    void OnComponent_BrovaHandSkin_Added(const TypeAdded&) override {}
    void OnComponent_BrovaLineSkin_Added(const TypeAdded&) override {}
    void OnComponent_BrovaSkinId_Added(const TypeAdded&) override {}
    void OnComponent_SkinForAd_Added(const TypeAdded&) override {}
    void OnComponent_SkinLocked_Added(const TypeAdded&) override {}
    void OnComponent_SkinNotShownAvailable_Added(const TypeAdded&) override {}
    void OnComponent_SkinOwned_Added(const TypeAdded&) override {}
    void OnComponent_SkinProgressiveLock_Added(const TypeAdded&) override {}
    void OnComponent_TimeStamp_Added(const TypeAdded&) override {}
    void OnComponent_WinProgressTarget_Added(const TypeAdded&) override {}
    // Nothing is left to rescue in these three, since the renames have moved the old tags to their
    // new names.
    void OnComponent_BackgroundSkin_Removed(const ComponentRemoved&) override {}
    void OnComponent_HandSkin_Removed(const ComponentRemoved&) override {}
    void OnComponent_LineSkin_Removed(const ComponentRemoved&) override {}

    // The parameters go unused: the work is done on `newWorld()`, and it must bear being called
    // once per difference.
    void OnMetaDataChange(const MetaDataChange&, const UnversionedWorldData&,
                          UnversionedWorldData&) override;

private:
    // Works on one kind of skin: `controllerType` finds the entity that holds the buffer, and
    // `skinType` is the tag put on each new skin entity.
    void UpdateSkins(Name controllerType, Name skinType);
};

// `SystemInfo` and the `LevelInfo` buffer are new, and old data holds nothing to fill them from.
class MigrationV15V16 : public MigrationV15V16Base {
protected:
    void OnComponent_SystemInfo_Added(const TypeAdded&) override {}
    void OnBuffer_LevelInfo_Added(const TypeAdded&) override {}
};

class MigrationV16V17 : public MigrationV16V17Base {};

// Registers every step above. `InstallSaves` calls it after the saved types are registered.
void AddMigrationSteps();

}  // namespace Sewing
