/*
 * Holds the saved format steady from one data version to the next. The types in use must match the
 * schema frozen for dataVersion, a filled world must survive saving, loading and saving with equal
 * bytes, and a sample from version 1 up to dataVersion must load with the values it was written
 * with. SaveDriver supplies the run and the samples; the tests place a file, load it through
 * Serialization and then query the one static world. Expected values are worked out from the
 * version number, so one parameterised test covers the whole chain of migrations.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "game/saves/MigrationSteps.h"
#include "game/saves/SaveDriver.h"
#include "rewards/closet/ClosetComponents.h"
#include "rewards/skins/LegacySkinComponents.h"
#include "rewards/skins/SkinComponents.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationManager.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "toolkit/ECSGame/components/LevelComponents.h"
#include "toolkit/ECSGame/components/MoneyComponents.h"
#include "toolkit/ECSGame/components/SkinComponents.h"

namespace Brova {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// The result of FromBytes is dereferenced unchecked, so the text must be a file that parses, such
// as a sample.
UnversionedWorldData RecordsOf(const std::string& file) {
    return *UnversionedWorldData::FromBytes(Bytes(file.begin(), file.end()));
}

// Further tags narrow the result, as SkinOwned does below. The ids come in the order in which the
// world yields the entities, and callers compare that order too.
template <class... Tags>
std::vector<int64_t> SkinIds() {
    std::vector<int64_t> ids;
    for (Entity skin : SaveDriver::world().With<Tags...>()) {
        ids.push_back(SaveDriver::world().Get<BrovaSkinId>(skin).id);
    }
    return ids;
}

// A sample holds three skins of a kind with consecutive ids, the first two owned and the second
// active. With firstId 101 that means skins 101 to 103, owned 101 and 102, active 102. With saved
// false, no entity may carry Kind at all.
template <class Kind, class SkinTag>
void ExpectSkins(const SaveDriver& game, bool saved, int64_t firstId) {
    if (!saved) {
        EXPECT_THAT(game.world().With<Kind>(), IsEmpty());
        return;
    }
    EXPECT_THAT(SkinIds<SkinTag>(), ElementsAre(firstId, firstId + 1, firstId + 2));
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's own arguments.
    EXPECT_THAT((SkinIds<SkinTag, SkinOwned>()), ElementsAre(firstId, firstId + 1));
    EXPECT_EQ(game.world().Get<ActiveSkinId>(game.TheEntityWith<Kind>()).activeSkinId, firstId + 1);
}

TEST(DataVersions, TheSavedTypesMatchTheFrozenSchema) {
    SaveDriver game;
    std::string problems;
    EXPECT_TRUE(WorldMetaDataUtils::IsCurrentMetaValid(&problems)) << problems;

    WorldMetaData current = WorldMetaData::CreateCurrent();
    // Encoded before the lookup, so that a missing entry fails with the very text that has to be
    // added.
    const std::string text = current.EncodeToString();
    auto frozen = MigrationSettings::instance().GetMetaData(dataVersion, true);
    ASSERT_TRUE(frozen) << "MigrationSettings.json needs an entry with this schema:\n" << text;

    std::string changes;
    MigrationManager::LogDiffs(*frozen, current, changes);
    EXPECT_TRUE(current == *frozen)
        << changes << "This takes a new data version: see docs/saves.md";
}

TEST(DataVersions, SaveLoadSaveGivesEqualBytesForEverySavedType) {
    SaveDriver game;
    int count = 0;
    // The running count gives neighbouring fields different values, so two fields swapped on
    // loading would change the second file.
    const auto fill = [&](const Value& object) {
        for (const Member* member : object.type().AllFields()) {
            const Value field = member->get(object);
            ++count;
            if (auto* number = field.TryAs<float>()) {
                *number = count + 0.25f;
            } else if (auto* precise = field.TryAs<double>()) {
                *precise = count + 0.1;
            } else if (field.type().kind == TypeKind::Enum || !field.SetInteger(count)) {
                // Enums take 1 instead of the running count, which may lie outside their values,
                // and so does a field that refused the count.
                field.SetInteger(1);
            }
        }
    };
    for (const Type* type : WorldMetaDataUtils::componentTypes()) {
        fill(game.world().Add(game.world().Create(), *type));
    }
    for (const Type* type : WorldMetaDataUtils::bufferItemTypes()) {
        const Value& buffer = game.world().AddBuffer(game.world().Create(), *type);
        // Item 0 stays as Resize made it, so an untouched item and a filled one both go through
        // the file.
        buffer.Resize(2);
        fill(buffer.At(1));
    }
    Serialization::SaveWorld();
    const std::string first = *game.File();

    game.Relaunch();
    ASSERT_TRUE(Serialization::TryLoadWorld());
    // Without this, a second save that wrote nothing would leave the first file there and the
    // comparison would still pass.
    Serialization::DeleteSave();
    Serialization::SaveWorld();
    EXPECT_EQ(game.File(), first);
}

// The sample does not come from the game's writer, so this catches a reader and a writer that
// agree with each other but have both drifted from the format.
TEST(DataVersions, TheCurrentSampleIsWrittenBackByteForByte) {
    SaveDriver game;
    game.PutSave(game.SaveOfVersion(dataVersion));
    ASSERT_TRUE(Serialization::TryLoadWorld());
    Serialization::DeleteSave();
    Serialization::SaveWorld();
    EXPECT_EQ(game.File(), game.SaveOfVersion(dataVersion));
}

TEST(DataVersions, TheVersionDoesNotDependOnAssets) {
    // A plain SceneDriver, because SaveDriver's constructor would register the types before the
    // asset root is moved.
    Testing::SceneDriver scene;
    const std::string save = SaveDriver::SaveOfVersion(dataVersion);
    Resources::setRoot(scene.dataFolder / "no assets");
    RegisterToolkitTypes();
    InstallSaves();

    Files::WriteAtomically(Serialization::path(), save);
    EXPECT_TRUE(Serialization::TryLoadWorld());
    Serialization::SaveWorld();
    EXPECT_EQ(UnversionedWorldData::GetVersionFromSave(Serialization::path()), dataVersion);
}

class SaveOfVersion : public testing::TestWithParam<int> {};
// Range leaves out its end, hence the + 1 that brings in the current version. Raising dataVersion
// adds a case here, which needs a sample of its own.
INSTANTIATE_TEST_SUITE_P(DataVersions, SaveOfVersion, testing::Range(1, dataVersion + 1),
                         testing::PrintToStringParamName());

TEST_P(SaveOfVersion, LoadsWithItsCoinsLevelAndSkins) {
    const int version = GetParam();
    SaveDriver game;
    game.PutSave(game.SaveOfVersion(version));
    // Starts at dataVersion so that the check below also holds for the current sample if no
    // migration is reported.
    int migratedFrom = dataVersion;
    ASSERT_TRUE(Serialization::TryLoadWorld([&](int from, int) { migratedFrom = from; }));
    EXPECT_EQ(migratedFrom, version);
    // Loading alone must leave the file as it was, even after a migration.
    EXPECT_EQ(game.File(), game.SaveOfVersion(version));

    // For version 9 these are 1009 coins and level 29.
    EXPECT_EQ(game.The<PlayerMoney>().amount, 1000 + version);
    EXPECT_EQ(game.The<Locations::LocationsData>().currLocationInd, 20 + version);
    EXPECT_THAT(game.world().GetBuffer<Skin>(game.TheEntityWith<MoneySkin>()),
                ElementsAre(FieldsAre(false), FieldsAre(false), FieldsAre(true)));

    ExpectSkins<LineSkins, BrovaLineSkin>(game, version >= 9, 101);
    ExpectSkins<HandSkins, BrovaHandSkin>(game, version >= 13, 201);
    ExpectSkins<BackgroundSkins, BrovaBackgroundSkin>(game, version >= 14, 301);
    EXPECT_THAT(game.world().With<BrovaSkinsData>(), IsEmpty());
    EXPECT_THAT(game.world().With<BrovaSkin>(), IsEmpty());
    // Before version 11 no skin counted as announced.
    const size_t unannounced = version < 9 ? 0 : version < 11 ? 3 : 1;
    // Version 8 gives 0 because it has no line skins, version 10 gives all three, and version 11
    // gives one.
    EXPECT_EQ((SkinIds<BrovaLineSkin, SkinNotShownAvailable>().size()), unannounced);

    if (version < 4) return;
    const bool locked = version < 9;
    // Version 8 expects 0, 1, 0, version 10 expects 2, 1, 0, and version 12 expects 2, 1, -222,
    // the last being the same number as in the second toy below.
    EXPECT_THAT(game.The<Closet::ClosetInfo>(),
                FieldsAre(locked ? 0 : 2, 1, version < 12 ? 0 : -222));
    EXPECT_THAT(game.world().GetBuffer<Closet::ToyInfo>(game.TheEntityWith<Closet::ClosetInfo>()),
                ElementsAre(FieldsAre(locked, 3, 111), FieldsAre(locked, 2, -222)));
}

TEST(DataVersions, SkinsWithABadIndexOrNoListGetNoActiveSkin) {
    SaveDriver game;
    UnversionedWorldData records = RecordsOf(game.SaveOfVersion(14));
    // Three skins have the indices 0 to 2, so 3 is the first one past the end.
    records.GetSingleEntityWithComponent("Brova.LineSkin")
        ->components.Set("Brova.BrovaSkinsData", {{"activeSkinIndex", 3}});
    records.GetSingleEntityWithComponent("Brova.HandSkin")->buffers.clear();
    records.SaveVersionIndependant(Serialization::path());

    ASSERT_TRUE(Serialization::TryLoadWorld());
    // 0 stands for no active skin; the ids in the samples start at 101 and 201.
    EXPECT_EQ(game.world().Get<ActiveSkinId>(game.TheEntityWith<LineSkins>()).activeSkinId, 0);
    EXPECT_EQ(game.world().Get<ActiveSkinId>(game.TheEntityWith<HandSkins>()).activeSkinId, 0);
    EXPECT_EQ(SkinIds<BrovaLineSkin>().size(), 3u);
}

}  // namespace
}  // namespace Brova
