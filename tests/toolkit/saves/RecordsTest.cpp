/*
 * Checks how a world of entities becomes save bytes and comes back, and how entities are created,
 * edited and verified against a schema. Entity records hold only indices and values, so a reader
 * depends on the schema at the head of the same bytes for every name and type. Expected layouts
 * are spelled out by hand through Hex, so a change of format fails here even when writer and
 * reader still agree with each other.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "support/LogWatch.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/PrimitiveTypes.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Each token separated by spaces is one byte, so "0 0 1D 0" gives four. Reading stops without an
// error at the first token that is not hexadecimal, leaving a shorter result.
Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    for (int byte = 0; in >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
    return bytes;
}

// In order: version 17 twice, a component count of 1, the length-prefixed TipsCount with its one
// field (type name, then field name), and three empty schema lists, ending at offset 57. Five
// little-endian 32-bit words follow: one entity, one component, type index 0, the value 3 and no
// buffers, so 57 + 20 = 77 bytes.
const Bytes tipsFile =
    Hex("11 00 00 00  11 00 00 00  01 00 00 00  09 54 69 70 73 43 6F 75 6E 74  01 00 00 00 "
        "0C 53 79 73 74 65 6D 2E 49 6E 74 33 32  05 63 6F 75 6E 74 "
        "00 00 00 00  00 00 00 00  00 00 00 00 "
        "01 00 00 00  01 00 00 00  00 00 00 00  03 00 00 00  00 00 00 00");

UnversionedWorldData LevelWorld() {
    UnversionedWorldData world;
    world.meta.components = {{"Level", {{"Level+State", "state"}, {"System.Int32", "played"}}}};
    world.meta.buffers = {{"Entry", {{"Level", "level"}}}};
    world.meta.enums = {{"Level+State", {"inMenu", "playing"}}};
    return world;
}

// A file with this schema and one entity, whose only component is the first type and has no bytes.
Bytes FileOf(std::vector<SerializedStructMetaData> components) {
    WorldMetaData meta;
    meta.components = std::move(components);
    BinaryWriter writer;
    meta.WriteVersion(writer);
    meta.Write(writer);
    for (int word : {1, 1, 0, 0}) writer.WriteInt32(word);
    return writer.bytes();
}

TEST(SaveFormat, ASmallWorldIsExactlyTheseBytes) {
    UnversionedWorldData world;
    world.meta.version = 17;
    world.meta.components = {{"TipsCount", {{"System.Int32", "count"}}}};
    world.AddEntity().components.Add("TipsCount", {{"count", 3}});
    ASSERT_EQ(tipsFile.size(), 77u);
    EXPECT_EQ(world.ToBytes(), tipsFile);

    Bytes withTrailer = tipsFile;
    // Bytes after the last entity are ignored rather than refused.
    withTrailer.push_back(0xFF);
    EXPECT_TRUE(UnversionedWorldData::FromBytes(withTrailer)->entities == world.entities);
}

TEST(SaveFormat, EntitiesAndNestedStructsCarryNoNamesOrTags) {
    const WorldMetaData meta = LevelWorld().meta;
    // The fields are listed here in another order than in the schema, yet levelBytes has state
    // first: values follow the schema's order, since nothing in the bytes names them.
    const FieldMap level = {{"played", 2}, {"state", "playing"}};
    const std::string levelBytes = " 07 70 6C 61 79 69 6E 67 02 00 00 00 ";
    const std::vector<std::pair<UnversionedEntity, std::string>> cases = {
        {{}, "0 0 0 0  0 0 0 0"},
        {{{{"Level", level}}, {}}, "1 0 0 0  0 0 0 0" + levelBytes + "0 0 0 0"},
        {{{}, {{"Entry", {}}}}, "0 0 0 0  1 0 0 0  0 0 0 0  0 0 0 0"},
        {{{}, {{"Entry", {FieldMap{{"level", level}}}}}},
         "0 0 0 0  1 0 0 0  0 0 0 0  1 0 0 0" + levelBytes},
    };
    for (const auto& [entity, bytes] : cases) {
        BinaryWriter writer;
        entity.Write(writer, meta);
        EXPECT_EQ(writer.bytes(), Hex(bytes));
    }
}

TEST(SaveFormat, PrimitiveEncodings) {
    // Stored as 15 with a scale of 1, that is 15 / 10; the scale sits in the third byte of the
    // last word.
    const Decimal oneAndAHalf{.low = 15, .scale = 1};
    const std::vector<std::tuple<std::string, UnversionedValue, std::string>> cases = {
        {"System.Boolean", true, "01"},
        {"System.Byte", uint8_t{200}, "C8"},
        {"System.Char", u'\u00E9', "C3 A9"},
        {"System.Char", u'\u20AC', "E2 82 AC"},
        {"System.Decimal", oneAndAHalf, "0F 0 0 0  0 0 0 0  0 0 0 0  0 0 01 0"},
        {"System.Double", 1.0, "0 0 0 0 0 0 F0 3F"},
        {"System.Single", -2.f, "0 0 0 C0"},
        {"System.Int32", -2, "FE FF FF FF"},
        {"System.Int64", int64_t{1} << 32, "0 0 0 0 01 0 0 0"},
    };
    for (const auto& [type, value, hex] : cases) {
        BinaryWriter writer;
        WorldMetaDataUtils::WritePrimitive(writer, value);
        EXPECT_EQ(writer.bytes(), Hex(hex)) << type;
        BinaryReader reader(writer.bytes());
        EXPECT_TRUE(WorldMetaDataUtils::ReadPrimitive(reader, type) == value) << type;
    }
    EXPECT_EQ(oneAndAHalf.ToString(), "1.5");

    // A scale of 0x1D is 29, one above the largest a decimal allows; the other two set bits that
    // must be zero.
    for (const char* flags : {"0 0 1D 0", "01 0 0 0", "0 0 0 40"}) {
        const Bytes bytes = Hex(std::string("0 0 0 0  0 0 0 0  0 0 0 0 ") + flags);
        BinaryReader reader(bytes);
        EXPECT_THROW(Decimal::Read(reader), FormatError) << flags;
    }
}

TEST(SaveFormat, DamageIsAnError) {
    // The offsets of a type name's letter, the entity count, the component count and its index.
    const std::vector<std::pair<int, uint8_t>> damage = {
        {30, 'X'}, {60, 0x7F}, {64, 0x7F}, {65, 1}, {68, 0xFF}};
    // The entity count starts at offset 57, the component count at 61 and the index at 65. A top
    // byte of 0x7F makes a count 0x7F000001, over two billion; index 1 is one past the only type,
    // and a top byte of 0xFF makes the index negative.
    for (const auto& [offset, byte] : damage) {
        Bytes bytes = tipsFile;
        bytes[offset] = byte;
        EXPECT_THROW(UnversionedWorldData::FromBytes(bytes), FormatError) << offset;
    }
}

// Neither schema needs any value bytes, so reading would not stop by running out of input; depth
// and total size need limits of their own.
TEST(SaveFormat, ASchemaCannotExhaustTheStackOrTheMemory) {
    const Bytes containsItself = FileOf({{"A", {{"A", "a"}}}});
    EXPECT_THAT([&] { UnversionedWorldData::FromBytes(containsItself); },
                ThrowsMessage<FormatError>(HasSubstr("nested")));

    // 4^20 empty structs in under a kilobyte.
    std::vector<SerializedStructMetaData> types;
    for (int i = 0; i < 20; ++i) {
        const std::string next = std::to_string(i + 1);
        types.push_back({std::to_string(i), {{next, "a"}, {next, "b"}, {next, "c"}, {next, "d"}}});
    }
    types.push_back({"20", {}});
    const Bytes explodes = FileOf(types);
    EXPECT_THAT([&] { UnversionedWorldData::FromBytes(explodes); },
                ThrowsMessage<FormatError>(HasSubstr("too large")));
}

TEST(SaveFormat, TheDensestHonestFileStaysWithinTheLimits) {
    UnversionedWorldData world;
    world.meta.components.resize(100);
    world.meta.buffers = {{"Flag", {{"System.Boolean", "aFlagWithAnUnusuallyLongName"}}}};
    // A row is one byte in the file but a map with a named field in memory. The size limit that
    // stops the exploding schema must still let this growth through.
    world.AddEntity().buffers.Add("Flag",
                                  {50'000, world.CreateUnversionedDict(world.meta.buffers[0])});
    const Bytes bytes = world.ToBytes();
    EXPECT_TRUE(UnversionedWorldData::FromBytes(bytes)->entities == world.entities);
}

TEST(Records, DefaultsAndEdits) {
    Testing::LogWatch log;
    UnversionedWorldData world = LevelWorld();
    // The new component starts from defaults: the first enum value, inMenu, and 0 for played,
    // which the edit below raises to 4.
    UnversionedEntity& entity = world.AddEntity({"Level"});
    EXPECT_TRUE(entity.Change<int32_t>("Level", "played", [](int32_t& played) { played += 4; }));
    EXPECT_FALSE(entity.Change<int32_t>("Level", "won", [](int32_t&) {}));
    EXPECT_ANY_THROW(entity.Change<int64_t>("Level", "played", [](int64_t&) {}));
    EXPECT_TRUE(entity.components.At("Level") == FieldMap({{"state", "inMenu"}, {"played", 4}}));
    // Part of a name is enough for a match: vel is found inside Level.
    EXPECT_TRUE(entity.HasComponent("vel"));

    EXPECT_ANY_THROW(world.AddComponent("Level", entity));
    EXPECT_ANY_THROW(world.AddEntity({"Entry"}));
    EXPECT_TRUE(world.CreateUnversionedData("Nothing").isNone());
    EXPECT_EQ(log.TakeErrors("failed to create Nothing"), 1);
}

TEST(Records, VerifyNamesEachFaultAndItsPlace) {
    UnversionedWorldData world = LevelWorld();
    world.AddEntity({"Level"});
    EXPECT_TRUE(world.Verify().ok);

    UnversionedEntity& entity = world.AddEntity();
    // Assigned directly, so no default fills in the missing state. The report takes the schema's
    // fields first, then fields the schema lacks, and components before buffers.
    entity.components = {{"Level", {{"played", 1.f}, {"old", 1}}}, {"Gone", {}}};
    entity.buffers.Add("Entry", {FieldMap{{"level", FieldMap{{"state", "won"}, {"played", 0}}}},
                                 FieldMap{{"level", FieldMap{{"state", 1}, {"played", 0}}}},
                                 FieldMap{{"level", 7}}});
    const Verdict verdict = world.Verify();
    EXPECT_FALSE(verdict.ok);
    EXPECT_EQ(
        verdict.report,
        "missing field state in struct Level in entity[1].(Level)\n"
        "type mismatch: have to be System.Int32 but actually System.Single in "
        "entity[1].(Level).played\n"
        "excessive field old in struct Level in entity[1].(Level)\n"
        "unknown Gone - it is not recognized by meta(v0), value is FieldMap in entity[1].(Gone)\n"
        "enum value won is available in Level+State, allowed types are [inMenu,playing]\n"
        "enum Level+State value have to be unversioned as string but its System.Int32 instead, "
        "value = 1 in entity[1].(Entry)[1].level.state\n"
        "struct Level value have to be unversioned as Dictionary<string, object> but its "
        "System.Int32 instead, value = 7 in entity[1].(Entry)[2].level\n");
}

}  // namespace
}  // namespace VelmarTools::ECSGame::DataMigration
