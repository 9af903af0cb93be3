/*
 * Checks the schema stored with a save: equality, text form, printed form, short type names and
 * enum differences. Most cases start from a fresh SampleSchema, because comparing schemas reorders
 * their lists, while encoding and printing keep the order they were given.
 */
#include <gmock/gmock.h>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

using testing::ElementsAre;

WorldMetaData SampleSchema() {
    WorldMetaData meta;
    meta.version = 17;
    meta.components = {{"N.Level", {{"N.Level+State", "state"}, {"System.Int32", "played"}}},
                       {"Empty", {}}};
    meta.enums = {{"N.Level+State", {"inMenu", "playing", "win", "lose"}}};
    return meta;
}

TEST(Schema, EqualityIgnoresOrderAndLeavesTheListsSorted) {
    WorldMetaData meta = SampleSchema();
    WorldMetaData reordered = SampleSchema();
    std::ranges::reverse(reordered.components[0].fields);
    std::ranges::reverse(reordered.components);
    std::ranges::reverse(reordered.enums[0].values);

    EXPECT_FALSE(meta.Equals(nullptr));
    // Even the comparison with null above has sorted meta's own lists: Empty now precedes N.Level,
    // and played precedes state because fields are ordered by name. An index into these lists does
    // not stay valid across a comparison.
    EXPECT_EQ(meta.components[1].fields[0].name, "played");
    EXPECT_THAT(meta.enums[0].values, ElementsAre("inMenu", "lose", "playing", "win"));
    EXPECT_TRUE(meta == reordered);
}

TEST(Schema, EveryKindOfChangeBreaksEquality) {
    using Change = void (*)(WorldMetaData&);
    // The indices refer to the unsorted sample, so each change has to be made before the first
    // comparison.
    const std::vector<Change> changes = {
        [](WorldMetaData& meta) { meta.version = 16; },
        [](WorldMetaData& meta) { meta.components[1].fullName = "Other"; },
        [](WorldMetaData& meta) { meta.components[0].fields[1].name = "won"; },
        [](WorldMetaData& meta) { meta.components[0].fields[1].typeFullName = "System.Int64"; },
        [](WorldMetaData& meta) { meta.components.swap(meta.buffers); },
        [](WorldMetaData& meta) { meta.enums[0].fullName = "N.State"; },
        [](WorldMetaData& meta) { meta.enums[0].values.pop_back(); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        WorldMetaData original = SampleSchema();
        WorldMetaData changed = SampleSchema();
        changes[i](changed);
        EXPECT_TRUE(original != changed) << i;
    }
}

TEST(Schema, SurvivesItsTextFormAndPrints) {
    const std::string text = SampleSchema().EncodeToString();
    EXPECT_EQ(WorldMetaData::DecodeFromString(text)->ToString(),
              "metadata:\nversion 17\n"
              "\t2 components\n"
              "\t\tN.Level (fields:N.Level+State state, System.Int32 played)\n"
              "\t\tEmpty (fields:NoItems)\n"
              "\t0 serializedStructs\n\n"
              "\t0 buffers\n\n"
              "\t1 enums\n"
              "\t\tN.Level+State (values:inMenu, playing, win, lose)\n");
    EXPECT_FALSE(WorldMetaData::DecodeFromString(""));

    Bytes bytes = *SerializationUtils::DecodeFromString(text);
    // The version is stored twice, at offsets 0 and 4. When the copies disagree, here 17 against
    // 18, the version reads as -1 but the rest is still loaded.
    bytes[4] = 18;
    const auto unchecked =
        WorldMetaData::DecodeFromString(SerializationUtils::EncodeToString(bytes));
    EXPECT_EQ(unchecked->version, -1);
    EXPECT_EQ(unchecked->components.size(), 2u);
}

TEST(Schema, ShortNamesGrowOnlyWhereTheyClash) {
    WorldMetaData meta = SampleSchema();
    // Data clashes three ways. One more name part makes XData unique but leaves YData twice, so
    // those two grow again, to AYData and BYData.
    meta.buffers = {{"X.Data", {}}, {"A.Y.Data", {}}, {"B.Y.Data", {}}};
    const ShortNames names = meta.CreateShortNames();
    EXPECT_EQ(names.at("N.Level+State"), "Level_State");
    EXPECT_EQ(names.at("System.Int32"), "Int32");
    EXPECT_EQ(names.at("X.Data"), "XData");
    EXPECT_EQ(names.at("A.Y.Data"), "AYData");

    // Both turn into Outer_Inner, and there is no namespace left to tell them apart.
    meta.buffers = {{"Outer+Inner", {}}, {"Outer_Inner", {}}};
    EXPECT_THROW(meta.CreateShortNames(), std::invalid_argument);
}

TEST(Schema, EnumDifferences) {
    const EnumMetaData before("E", {"a", "b", "c"});
    std::vector<std::string> added;
    std::vector<std::string> removed;
    EnumMetaData::GetDiffs(before, {"E", {"c", "d", "a"}}, added, removed);
    EXPECT_THAT(added, ElementsAre("d"));
    EXPECT_THAT(removed, ElementsAre("b"));
    EXPECT_TRUE(before.SameAs({"E", {"c", "b", "a"}}));
    EXPECT_FALSE(before.SameAs({"E", {"a", "b"}}));
}

}  // namespace
}  // namespace VelmarTools::ECSGame::DataMigration
