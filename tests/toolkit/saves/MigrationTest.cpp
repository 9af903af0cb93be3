/*
 * Takes saved worlds from an old schema to the current one and checks the hooks, the messages and
 * the release notes on the way. Schemas are compared version by version; a difference calls the
 * hook whose name spells it out, and the hook reads the old record and supplies what the new one
 * needs. Save sets up three stored schemas, the migration classes and a version 1 world, and the
 * tests then alter one part before migrating. Settings and the class list are global, so such
 * changes must follow the Save constructor.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"

#include <gmock/gmock.h>

#include "engine/host/App.h"
#include "engine/ui/Label.h"
#include "support/SceneDriver.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationManager.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/NewVersionWindow.h"
#include "toolkit/ECSGame/save/DataVersion.h"
#include "toolkit/ToolkitTypes.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

using testing::ElementsAre;
using testing::Pair;

const std::string intType = "System.Int32";

// Version 2 differs from version 1 in every way there is; version 3 only in its number.
WorldMetaData Schema(int version) {
    WorldMetaData meta;
    meta.version = version;
    // Version 3 takes the else branch as well, so the step from 2 to 3 finds no differences.
    if (version == 1) {
        meta.components = {{"G.Hero", {{intType, "gold"}, {"G.Bag", "bag"}, {"G.Mood", "mood"}}},
                           {"G.Pet", {{intType, "age"}}}};
        meta.serializedStructs = {{"G.Bag", {{"G.Pocket", "pocket"}}},
                                  {"G.Pocket", {{intType, "keys"}}}};
        meta.buffers = {{"G.Item", {{intType, "weight"}}}, {"G.Note", {}}};
        meta.enums = {{"G.Mood", {"calm", "cross"}}};
    } else {
        meta.components = {
            {"G.Hero", {{"System.Double", "gold"}, {"G.Bag", "bag"}, {"G.Mood", "mood"}}},
            {"G.Totals", {{intType, "weight"}, {intType, "petYears"}, {intType, "notes"}}}};
        meta.serializedStructs = {{"G.Bag", {{"G.Pocket", "pocket"}}},
                                  {"G.Pocket", {{intType, "cards"}}}};
        meta.buffers = {{"G.Item", {}}, {"G.Gift", {}}};
        meta.enums = {{"G.Mood", {"calm", "angry"}}};
    }
    return meta;
}

// Builds the hero fields for either version: the type held by gold, the name of the pocket field
// and the mood vary, while the pocket value stays 3.
FieldMap Hero(UnversionedValue gold, std::string pocketField, std::string mood) {
    const FieldMap pocket = {{std::move(pocketField), 3}};
    return {{"gold", std::move(gold)},
            {"bag", FieldMap{{"pocket", pocket}}},
            {"mood", std::move(mood)}};
}

// Declares one hook for each of the nine differences between schemas 1 and 2. Names give the path
// from the inside out: cards sits in pocket, which sits in the bag of Hero.
class MigrationV1V2Base : public Migration {
protected:
    MIGRATION_HOOK(TypeAdded, OnComponent_Totals_Added);
    MIGRATION_HOOK(ComponentRemoved, OnComponent_Pet_Removed);
    MIGRATION_HOOK(TypeAdded, OnBuffer_Gift_Added);
    MIGRATION_HOOK(BufferRemoved, OnBuffer_Note_Removed);
    MIGRATION_HOOK(FieldAdded, OnField_Int32_cards_Added_In_pocket_bag_Hero);
    MIGRATION_HOOK(FieldRemoved, OnField_Int32_keys_Removed_In_pocket_bag_Hero);
    MIGRATION_HOOK(EnumValueRemoved, On_Field_Mood_mood_Value_cross_Removed_In_Hero);
    MIGRATION_HOOK(FieldConverted, OnField_gold_ConvertFrom_Int32_To_Double_In_Hero);
    MIGRATION_HOOK(FieldRemoved, OnField_Int32_weight_Removed_In_Item);
};

class EveryHook : public MigrationV1V2Base {
    // Has to run before the hooks that call Total, which needs the entity made here; added
    // components come first among the differences.
    void OnComponent_Totals_Added(const TypeAdded& call) override {
        call.newWorld.AddEntity({call.record.fullName});
    }
    void OnComponent_Pet_Removed(const ComponentRemoved& call) override {
        Total("petYears") += call.value.At("age").As<int32_t>();
    }
    void OnBuffer_Gift_Added(const TypeAdded&) override {}
    void OnBuffer_Note_Removed(const BufferRemoved& call) override {
        // G.Note has no fields, so the number of elements is all there is to keep.
        Total("notes") += static_cast<int32_t>(call.elements.size());
    }
    UnversionedValue OnField_Int32_cards_Added_In_pocket_bag_Hero(const FieldAdded& call) override {
        // Owners run from the innermost record outwards: pocket, bag, Hero.
        EXPECT_EQ(call.owners.size(), 3u);
        EXPECT_TRUE(call.owners.back().newFields->Contains("gold"));
        // Carries the 3 from the old keys over to cards, which is why the hook for the removed
        // keys has nothing to do.
        return *GetFieldRenamedFrom<int32_t>("keys", *call.owners.front().oldFields);
    }
    void OnField_Int32_keys_Removed_In_pocket_bag_Hero(const FieldRemoved&) override {}
    // Supplies the replacement for cross; calm exists in both versions and passes through
    // unchanged.
    UnversionedValue On_Field_Mood_mood_Value_cross_Removed_In_Hero(
        const EnumValueRemoved&) override {
        return "angry";
    }
    UnversionedValue OnField_gold_ConvertFrom_Int32_To_Double_In_Hero(
        const FieldConverted& call) override {
        // 5 becomes 2.5 here and 5.0 after DoubleGold, so an integer division would show up in the
        // final result.
        return call.oldValue.As<int32_t>() / 2.0;
    }
    // Called per element: 10 and 20 add up to 30 in G.Totals.
    void OnField_Int32_weight_Removed_In_Item(const FieldRemoved& call) override {
        Total("weight") += call.oldValue.As<int32_t>();
    }

    // Returns a reference into the new world, so += in the hooks writes straight into the record.
    // The field must already hold an int32_t.
    int32_t& Total(Name field) {
        auto& components = newWorld().GetSingleEntityWithComponent("G.Totals")->components;
        return components.At("G.Totals").At(field).As<int32_t>();
    }
};

// Needs no hooks, as schemas 2 and 3 differ just in their number, but a class derived from it is
// still required.
class MigrationV2V3Base : public Migration {};

class DoubleGold : public MigrationV2V3Base {
    void OnAfterMigration(const UnversionedWorldData&, UnversionedWorldData&) override {
        // Gold is already a double here, since the step from 1 to 2 has converted it.
        ChangeComponentField<double>("G.Hero", "gold", [](double gold) { return gold * 2; });
    }
};

class SpoilGold : public MigrationV2V3Base {
    void OnAfterMigration(const UnversionedWorldData&, UnversionedWorldData&) override {
        // Returns a bool for a double field, which must be refused as a type mismatch.
        ChangeComponentField<double>("G.Hero", "gold", [](double) { return true; });
    }
};

// Holds a state that is ready to migrate. Tests alter it after construction, because the
// constructor sets the current version and replaces the stored schemas.
struct Save {
    Save() {
        RegisterToolkitTypes();
        DataVersion::instance()._versionInd = 3;
        auto& stored = MigrationSettings::instance().metaDatas;
        stored.clear();
        for (int version : {1, 2, 3}) {
            // Schemas are stored as encoded text, so a migration has to decode them before
            // comparing.
            stored.push_back({.version = version, .metaData = Schema(version).EncodeToString()});
        }
        // The order matters to the failure cases below: dropping the last entry removes
        // DoubleGold, and keeping the first two removes the whole second step.
        Migration::AddClass<MigrationV1V2Base>();
        Migration::AddClass<EveryHook, MigrationV1V2Base>();
        Migration::AddClass<MigrationV2V3Base>();
        Migration::AddClass<DoubleGold, MigrationV2V3Base>();

        // The save carries its own schema, which has to equal the stored one for its version.
        data.emplace().meta = Schema(1);
        data->AddEntity().components = {{"G.Hero", Hero(5, "keys", "cross")},
                                        {"G.Pet", {{"age", 4}}}};
        data->AddEntity().components = {{"G.Hero", Hero(8, "keys", "calm")}};
        data->AddEntity().buffers = {
            {"G.Item", {FieldMap{{"weight", 10}}, FieldMap{{"weight", 20}}}},
            {"G.Note", std::vector<FieldMap>(2)}};
    }

    bool Migrate() {
        // told collects the callbacks, so tests can check that one came once or not at all.
        return Migration::EnsureUpToDate(data,
                                         [&](int from, int to) { told.emplace_back(from, to); });
    }

    Testing::SceneDriver scene;
    std::optional<UnversionedWorldData> data;
    std::vector<std::pair<int, int>> told;
};

TEST(Migration, DifferencesComeInAFixedOrder) {
    std::string lines;
    // The result is the number of differences, one for each line of text.
    EXPECT_EQ(MigrationManager::LogDiffs(Schema(1), Schema(2), lines), 9);
    EXPECT_EQ(lines,
              "component Totals added\n"
              "component Pet removed\n"
              "buffer Gift added\n"
              "buffer Note removed\n"
              "Int32 cards field added in pocket_bag_G.Hero\n"
              "Int32 keys field removed in pocket_bag_G.Hero\n"
              "mood's enum Mood values changed from calm, cross to calm, angry in G.Hero\n"
              "Int32 -> Double gold field converted in G.Hero\n"
              "Int32 weight field removed in G.Item\n");
}

TEST(Migration, TwoStepsRunEveryKindOfHook) {
    Save save;
    ASSERT_TRUE(save.Migrate());
    // One callback covers both steps, from the version of the save to the current one.
    EXPECT_THAT(save.told, ElementsAre(Pair(1, 3)));
    EXPECT_EQ(save.data->meta.version, 3);

    // Gold goes from 5 to 2.5 to 5.0 and from 8 to 4 to 8.0. The pet and the notes live on just in
    // the totals, the items keep their count but lose their field, and the entity added by the
    // hook comes last.
    const std::deque<UnversionedEntity> expected = {
        {{{"G.Hero", Hero(5.0, "cards", "angry")}}, {}},
        {{{"G.Hero", Hero(8.0, "cards", "calm")}}, {}},
        {{}, {{"G.Item", std::vector<FieldMap>(2)}}},
        {{{"G.Totals", {{"weight", 30}, {"petYears", 4}, {"notes", 2}}}}, {}},
    };
    EXPECT_TRUE(save.data->entities == expected);
}

TEST(Migration, ACurrentSaveIsNotComparedButMayPreviewTheCallback) {
    Save save;
    // Just the number changes; the contents remain those of schema 1, and the save is still
    // accepted because a current one is not compared.
    save.data->meta.version = 3;
    // Release ignores this setting, so the two runs below give a single callback, from Develop.
    MigrationSettings::instance().debugShowMigrationFrom = 2;
    for (AppMode mode : {AppMode::Release, AppMode::Develop}) {
        App::setMode(mode);
        EXPECT_TRUE(save.Migrate());
    }
    EXPECT_THAT(save.told, ElementsAre(Pair(2, 3)));
}

TEST(Migration, EachFailureSaysWhy) {
    // Each entry spoils one thing in a fresh Save and names the error that must follow. The texts
    // have to match the logged ones, so the two must change together.
    const std::vector<std::pair<std::string, void (*)(Save&)>> cases = {
        {"saved data (v4) is newer than current game version (v3)",
         [](Save& save) { save.data->meta.version = 4; }},
        {"cant find meta for version 3",
         [](Save&) { MigrationSettings::instance().metaDatas.pop_back(); }},
        {"save is done not on verson 0", [](Save& save) { save.data->meta.version = 0; }},
        {"save is done not on verson 1", [](Save& save) { save.data->meta.buffers.pop_back(); }},
        {"cant find class with name MigrationV2V3Base",
         [](Save&) { Migration::migrationClasses().resize(2); }},
        {"Derive your migration class from MigrationV2V3Base to implement migration",
         [](Save&) { Migration::migrationClasses().pop_back(); }},
        {"Only one class should be derived from MigrationV2V3Base, but found 2 "
         "DoubleGold,SpoilGold",
         [](Save&) { Migration::AddClass<SpoilGold, MigrationV2V3Base>(); }},
        {"type mismatch",
         [](Save&) {
             // DoubleGold is taken out first, since two classes derived from one base would fail
             // with the message of the case above.
             Migration::migrationClasses().pop_back();
             Migration::AddClass<SpoilGold, MigrationV2V3Base>();
         }},
    };
    for (const auto& [message, spoil] : cases) {
        SCOPED_TRACE(message);
        Save save;
        spoil(save);
        EXPECT_FALSE(save.Migrate());
        EXPECT_EQ(save.scene.log.TakeErrors(message), 1);
        // Removes errors that mention meta= as well; the count is ignored because a case may have
        // none.
        save.scene.log.TakeErrors("meta=");
        // A failed migration must not announce a new version to the callback.
        EXPECT_TRUE(save.told.empty());
    }
}

TEST(Migration, AMissingHookThrowsItsName) {
    UnversionedWorldData world;
    world.meta = Schema(1);
    // The world has no entities, so the schema difference alone calls for the hook. DoubleGold
    // belongs to the step from 2 to 3 and declares no such hook.
    EXPECT_THAT(
        [&] { DoubleGold().Migrate(world, Schema(2)); },
        testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("OnComponent_Totals_Added")));
}

TEST(ReleaseNotes, PagesSkipVersionsWithoutNotesOrEntries) {
    Testing::SceneDriver scene;
    RegisterToolkitTypes();
    // Show(1, 6) leaves out version 1 as the starting point, skips 3 for its lack of notes and
    // finds no entries for 4 and 6, which leaves pages for 2 and 5.
    MigrationSettings::instance().metaDatas = {
        {.version = 1, .whatsNew = "Seen before"},
        {.version = 2, .shownVersion = "1.1", .whatsNew = "Hats"},
        {.version = 3},
        {.version = 5, .shownVersion = "2.0", .whatsNew = "Buttons"},
    };
    Node& screen = Node::Create("Screen");
    auto& window = CreateUi<NewVersionWindow>(screen, "Notes");
    window.title = CreateUi<Label>(window.node(), "Title");
    window.whatsNew = CreateUi<Label>(window.node(), "Text");
    screen.Add<Windows>();
    window.setShown(false);

    std::vector<std::string> pages;
    // Closing a page opens the next one, or hides the window after the last. The limit of 9 ends
    // the loop should the window stay open.
    for (NewVersionWindow::Show(1, 6); window.shown() && pages.size() < 9;
         window.OnClosePressed()) {
        pages.push_back(window.title->text() + ": " + window.whatsNew->text());
    }
    EXPECT_THAT(pages, ElementsAre("NEW VERSION 1.1: Hats", "NEW VERSION 2.0: Buttons"));
}

}  // namespace
}  // namespace VelmarTools::ECSGame::DataMigration
