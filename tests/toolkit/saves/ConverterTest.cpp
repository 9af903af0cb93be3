/*
 * Checks the way from the live entity world to version-independent records and back.
 * VersionedToUnversioned turns registered components and buffers into records that can become
 * bytes, and UnversionedToVersioned rebuilds the world from them by type name. The fixture
 * registers nested types so that one component covers an enum, a char, a decimal and a struct
 * inside a struct. Further tests feed in records that do not fit: a component mismatch is logged
 * and the rest loads, while a bad value converted on its own throws.
 */
#include <gmock/gmock.h>

#include "support/SceneDriver.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversioningConverter.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "toolkit/ECSGame/components/LevelComponents.h"
#include "toolkit/ECSGame/save/SavedTypes.h"
#include "toolkit/Prelude.h"
#include "toolkit/ToolkitTypes.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

using namespace UnversioningConverter;
using testing::ElementsAre;

// The schema lists members by unsigned value, so Dark with its -1 comes last.
enum class Shade { Dark = -1, Light = 1, Plain = 0 };
// Registered but not used by a saved type, so it must stay out of the schema.
enum class Unused { Only };

// Saved just as part of Spool, so the schema has to find it by following fields.
struct Thread {
    Shade shade = Shade::Plain;
    char16_t mark = 0;
    Decimal price;
    bool operator==(const Thread&) const = default;
};
struct Spool {
    Thread thread;
    uint8_t turns = 0;
    bool operator==(const Spool&) const = default;
};
struct Basket {
    Spool spool;
    int64_t id = 0;
    bool operator==(const Basket&) const = default;
};
struct Stitch {
    Shade shade = Shade::Plain;
    bool operator==(const Stitch&) const = default;
};
// Serializable, but neither a component nor a buffer element, so it is not saved even when an
// entity holds it.
struct Loose {
    int32_t count = 0;
};

class Converter : public testing::Test {
protected:
    Converter() {
        RegisterToolkitTypes();
        RegisterEnum<Shade>(
            "Shade", {{"Dark", Shade::Dark}, {"Light", Shade::Light}, {"Plain", Shade::Plain}});
        RegisterEnum<Unused>("Unused", {{"Only", Unused::Only}});
        // Spool comes before Thread, the type of its field, so registration must work while the
        // field type is still unregistered.
        RegisterStruct<Spool>("Spool")
            .With(Serializable())
            .Field("thread", &Spool::thread)
            .Field("turns", &Spool::turns);
        RegisterStruct<Thread>("Thread")
            .With(Serializable())
            .Field("shade", &Thread::shade)
            .Field("mark", &Thread::mark)
            .Field("price", &Thread::price);
        RegisterStruct<Loose>("Loose").With(Serializable()).Field("count", &Loose::count);
        RegisterComponent<Basket>("Basket").Field("spool", &Basket::spool).Field("id", &Basket::id);
        RegisterBufferElement<Stitch>("Stitch").Field("shade", &Stitch::shade);
    }

    // Wraps a single entity in fresh records and returns false when something in it was reported.
    static bool Load(UnversionedEntity entity) {
        UnversionedWorldData records;
        records.entities.push_back(std::move(entity));
        return UnversionedToVersioned(records);
    }

    Testing::SceneDriver scene;
    // The global store, so entities made here are the ones the converter reads and replaces.
    EntityStore& world = EntityStore::world();
    const std::string level = "VelmarTools.ECSGame.Level";
};

TEST_F(Converter, TheSchemaHoldsWhatSavedTypesReachAndNothingElse) {
    const WorldMetaData meta = WorldMetaData::CreateCurrent();
    // These are Spool and Thread; Loose is left out because no component or buffer element holds
    // it.
    ASSERT_EQ(meta.serializedStructs.size(), 2u);
    EXPECT_EQ(meta.serializedStructs[0].ToString(),
              "Spool (fields:Thread thread, System.Byte turns)");
    EXPECT_EQ(meta.serializedStructs[1].GetFieldTypeFullName("price", true), "System.Decimal");
    EXPECT_THAT(meta.GetEnumMeta("Shade")->values, ElementsAre("Plain", "Light", "Dark"));
    EXPECT_FALSE(meta.IsEnum("Unused"));
    // Null is accepted when the caller does not want the messages.
    EXPECT_TRUE(WorldMetaDataUtils::IsCurrentMetaValid(nullptr));
}

TEST_F(Converter, AWorldComesBackThroughItsBytes) {
    // Values that a narrow or signed conversion would spoil: 200 does not fit a signed byte,
    // U+20AC does not fit one byte, and the id is negative.
    const Basket basket{{{Shade::Dark, u'\u20AC', {.low = 7, .negative = true}}, 200}, -5};
    // 5 and -7 have no named member, yet they must survive the trip.
    const std::vector<Stitch> stitches = {{Shade::Light}, {Shade(5)}, {Shade(-7)}};
    world.Add(world.Create(), Loose{1});
    const Entity full = world.Create();
    world.Add(full, basket);
    world.AddBuffer<Stitch>(full) = stitches;
    // An empty buffer differs from no buffer, and the record has to keep that difference.
    world.AddBuffer<Stitch>(world.Create());

    const Bytes bytes = VersionedToUnversioned().ToBytes();
    ASSERT_TRUE(UnversionedToVersioned(*UnversionedWorldData::FromBytes(bytes)));

    const auto entities = world.all();
    // Three and not six, because loading replaces the entities that are still in the world. The
    // one that held just Loose returns without components.
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_TRUE(world.components(entities[0]).empty());
    EXPECT_EQ(world.Get<Basket>(entities[1]), basket);
    EXPECT_EQ(world.GetBuffer<Stitch>(entities[1]), stitches);
    EXPECT_TRUE(world.GetBuffer<Stitch>(entities[2]).empty());
}

TEST_F(Converter, AComponentThatDoesNotFitIsReportedAndTheRestLoads) {
    // Each record breaks one rule: an unknown name, a type that is not a component, a component
    // given as a buffer, too few fields, the right count with a wrong name, and an empty value for
    // an enum field.
    const std::vector<std::pair<UnversionedEntity, std::string>> cases = {
        {{{{"Gone", {}}}, {}}, "componentType Gone does not exist in current version"},
        {{{{"System.Int32", {}}}, {}}, "componentType System.Int32 does not exist"},
        {{{}, {{"Basket", {}}}}, "buffer Basket does not exist in current version"},
        {{{{level, {{"state", "win"}}}}, {}},
         "fileds count changed (2 in curr version, 1 in save)"},
        {{{{level, {{"state", "win"}, {"old", 1}}}}, {}},
         "field levelsPlayed does not exist in component"},
        {{{{level, {{"state", {}}, {"levelsPlayed", 1}}}}, {}}, "of field state of component"},
    };
    for (auto [entity, message] : cases) {
        SCOPED_TRACE(message);
        // Added to each case so that the last check can show the rest of the entity still loads.
        // entity is a copy, so cases stays as written.
        entity.buffers.Add("Stitch", {});
        EXPECT_FALSE(Load(entity));
        EXPECT_EQ(scene.log.TakeErrors(message), 1);
        // The count stays at one over the loop, since each load replaces the world.
        EXPECT_EQ(world.With<Stitch>().size(), 1u);
    }
}

TEST_F(Converter, AValueThatDoesNotFitThrows) {
    // The first differs from the member playing by case; the others are an empty text, a number
    // with a tail and a number beyond the int range.
    for (const char* state : {"Playing", "", "1x", "99999999999"}) {
        EXPECT_THROW(UnversionedToVersioned(state, level + "+State"), FormatError) << state;
    }
    EXPECT_EQ(UnversionedToVersioned("playing", level + "+State").As<Level::State>(),
              Level::State::playing);
    // An int is not widened to Int64.
    EXPECT_ANY_THROW(UnversionedToVersioned(1, "System.Int64"));
    EXPECT_ANY_THROW(UnversionedToVersioned(1, "Spool"));
    EXPECT_ANY_THROW(UnversionedToVersioned(FieldMap{{"count", 1}}, "Loose"));
    // A component with a missing field is logged, but a buffer element without its shade field
    // throws.
    EXPECT_ANY_THROW(Load({{}, {{"Stitch", {FieldMap()}}}}));
}

TEST_F(Converter, ValidationNamesTypesThatCannotBeSaved) {
    struct Note {
        std::string text;
        // Left out of the registration below, which is noticed because the struct has more fields
        // than were registered.
        bool forgotten;
    };
    struct Bare {};
    struct Holder {
        Bare bare;
    };
    RegisterComponent<Note>("Note").Field("text", &Note::text);
    RegisterStruct<Bare>("Holder+Bare").NestedIn<Holder>().Access(Visibility::Private);
    RegisterBufferElement<Holder>("Holder").Field("bare", &Holder::bare);

    std::string lines;
    EXPECT_FALSE(WorldMetaDataUtils::IsCurrentMetaValid(&lines));
    // Note accounts for the first two lines and Bare for the other three, so one type can fail
    // several checks.
    EXPECT_EQ(lines,
              "struct Note has 2 fields but registers 1\n"
              "type String is not serialized struct, enum or one of Boolean, Byte, Char, Decimal, "
              "Double, Single, Int32, Int64\n"
              "type Holder+Bare is not public and nested, migration cant access it\n"
              "struct Bare not found in executing assembly\n"
              "struct Bare should be ComponentData or BufferElement or [Serializable]\n");
}

TEST_F(Converter, PrintsNestedRecords) {
    // An empty inner map stays on one line while the outer one gets a line per field.
    EXPECT_EQ(ToString(FieldMap{{"count", 3}, {"inner", FieldMap()}}),
              "{\ncount:3,\ninner:  { }\n}");
}

}  // namespace
}  // namespace VelmarTools::ECSGame::DataMigration
