/*
 * Registers the migration steps and holds the one step that reshapes data, from version 14 to 15.
 * That step renames the three skin controllers, then splits each one's buffer into an entity per
 * skin. What it takes out of a controller also marks the work as done, so running it again changes
 * nothing.
 */
#include "game/saves/MigrationSteps.h"

namespace Sewing {
namespace {

template <class Step, class Base>
void AddStep() {
    // The base is registered first, because the step names it as its parent.
    Migration::AddClass<Base>();
    Migration::AddClass<Step, Base>();
}

}  // namespace

// Runs after every difference. The first run does the work, before the old tags would be dropped
// as removed components.
void MigrationV14V15::OnMetaDataChange(const MetaDataChange&, const UnversionedWorldData&,
                                       UnversionedWorldData&) {
    RenameComponent("Brova.LineSkin", "Brova.LineSkins");
    RenameComponent("Brova.HandSkin", "Brova.HandSkins");
    RenameComponent("Brova.BackgroundSkin", "Brova.BackgroundSkins");
    // Needs the renames above, as the controller is looked up by its new name.
    UpdateSkins("Brova.LineSkins", "Brova.BrovaLineSkin");
    UpdateSkins("Brova.HandSkins", "Brova.BrovaHandSkin");
    UpdateSkins("Brova.BackgroundSkins", "Brova.BrovaBackgroundSkin");
}

void MigrationV14V15::UpdateSkins(Name controllerType, Name skinType) {
    UnversionedWorldData& world = newWorld();
    UnversionedEntity* controller = world.GetSingleEntityWithComponent(controllerType);
    // Covers a save without this controller, and every later run, since the component is taken out
    // just below.
    if (!controller || !controller->components.Contains("Brova.BrovaSkinsData")) return;

    const FieldMap data = controller->components.Take("Brova.BrovaSkinsData");
    const int32_t activeIndex = data.At("activeSkinIndex").As<int32_t>();
    FieldMap& active = world.AddComponent("Brova.ActiveSkinId", *controller);
    // Without a buffer the controller still gets its `ActiveSkinId`, but no skin is written into
    // it.
    if (!controller->buffers.Contains("Brova.BrovaSkin")) return;

    const std::vector<FieldMap> skins = controller->buffers.Take("Brova.BrovaSkin");
    for (int i = 0; i < std::ssize(skins); ++i) {
        const FieldMap& skin = skins[i];
        UnversionedEntity& entity = world.AddEntity({skinType});
        world.AddComponent("Brova.BrovaSkinId", entity).Set("id", skin.At("id"));
        if (skin.At("bought").As<bool>()) world.AddComponent("Brova.SkinOwned", entity);
        // The flag turns into its opposite: a skin already shown gets no tag. Skins stored before
        // version 11 got `false` in `MigrationV10V11`, so they all get the tag.
        if (!skin.At("shownAvailable").As<bool>()) {
            world.AddComponent("Brova.SkinNotShownAvailable", entity);
        }
        // The active skin was stored as a position and is now stored as an id. With index 1, the
        // id of the second skin is written; an index outside the buffer writes none.
        if (i == activeIndex) active.Set("activeSkinId", skin.At("id"));
    }
}

// One line for each step, in ascending order. A new data version needs its base, its step and a
// line here.
void AddMigrationSteps() {
    AddStep<MigrationV1V2, MigrationV1V2Base>();
    AddStep<MigrationV2V3, MigrationV2V3Base>();
    AddStep<MigrationV3V4, MigrationV3V4Base>();
    AddStep<MigrationV4V5, MigrationV4V5Base>();
    AddStep<MigrationV5V6, MigrationV5V6Base>();
    AddStep<MigrationV6V7, MigrationV6V7Base>();
    AddStep<MigrationV7V8, MigrationV7V8Base>();
    AddStep<MigrationV8V9, MigrationV8V9Base>();
    AddStep<MigrationV9V10, MigrationV9V10Base>();
    AddStep<MigrationV10V11, MigrationV10V11Base>();
    AddStep<MigrationV11V12, MigrationV11V12Base>();
    AddStep<MigrationV12V13, MigrationV12V13Base>();
    AddStep<MigrationV13V14, MigrationV13V14Base>();
    AddStep<MigrationV14V15, MigrationV14V15Base>();
    AddStep<MigrationV15V16, MigrationV15V16Base>();
    AddStep<MigrationV16V17, MigrationV16V17Base>();
}

}  // namespace Sewing
