/*
 * Checks reading and writing of registered types as JSON: the short forms that are accepted, the
 * full form that is written, and the problems reported for wrong input. The fixture registers the
 * types before any test body runs, Read applies a text to config and reports unknown fields, and
 * Written turns the same object back into text. Comparing that text before and after a read shows
 * whether anything changed.
 */
#include "engine/types/Json.h"

#include <gmock/gmock.h>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeBuilder.h"
#include "support/SceneDriver.h"

namespace Engine {
namespace {

enum class Mood { Calm, Wild = 5 };

struct Named : Object {
    std::string name;
};

struct Config : Named {
    float speed = 0.1f;
    std::uint8_t lives = 3;
    Mood mood = Mood::Calm;
    std::vector<Vec2> points;
    std::map<std::string, Color> colors;
    std::optional<bool> flag;
    int secret = 7;
    Ref<Object> link;
};

struct JsonTest : testing::Test {
    JsonTest() {
        RegisterEnum<Mood>("Test.Mood", {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});
        RegisterClass<Named>("Test.Named").Field("name", &Named::name);
        // The written text follows this order, with the base class's fields first. With marks the
        // field registered just before it.
        RegisterClass<Config>("Test.Config")
            .Extends<Named>()
            .Field("speed", &Config::speed)
            .Field("lives", &Config::lives)
            .Field("mood", &Config::mood)
            .Field("points", &Config::points)
            .Field("colors", &Config::colors)
            .Field("flag", &Config::flag)
            .Field("secret", &Config::secret)
            .With(NotSerialized())
            .Field("link", &Config::link);
    }
    Json::ReadResult Read(std::string_view text) {
        return Json::Read(text, Value::View(config), Json::UnknownFields::Report);
    }
    // Viewed as a plain Object, yet Config's fields are written, so the object's actual type
    // decides.
    std::string Written() { return Json::Write(Value::View<Object>(config)); }

    Testing::SceneDriver driver;
    Config config;
};

TEST_F(JsonTest, ShortFormsAreReadAndTheFullFormRoundTrips) {
    ASSERT_TRUE(
        Read(R"({"name": "a\nb", "mood": 5, "points": [[1, 2.5]], "colors": {"ink": "#FF0000"},
                         "flag": true, "secret": 1, "link": 2})"));
    const std::string expected =
        R"({"name":"a\nb","speed":0.1,"lives":3,"mood":"Wild",)"
        R"("points":[{"x":1,"y":2.5}],"colors":{"ink":{"r":1,"g":0,"b":0,"a":1}},"flag":true})";
    EXPECT_EQ(Written(), expected);
    // The input held 1 for this unserialized field; it is neither read nor written. The link is
    // absent from the output as well.
    EXPECT_EQ(config.secret, 7);

    Config copy;
    ASSERT_TRUE(Json::Read(expected, Value::View(copy)));
    EXPECT_EQ(Json::Write(Value::View(copy)), expected);
}

TEST_F(JsonTest, AWrongFieldIsNamedAndKeepsItsValue) {
    const std::string before = Written();
    for (const std::string field :
         {R"("speed": "fast")", R"("speed": 1e300)", R"("lives": 256)", R"("lives": 1.5)",
          R"("mood": "Sad")", R"("points": 3)", R"("nope": 1)"}) {
        const auto result = Read("{" + field + "}");
        ASSERT_EQ(result.problems.size(), 1u) << field;
        // Cuts the field's name out from between its quotes: in "speed": "fast" the colon is at 7,
        // so 5 characters from index 1 give speed.
        EXPECT_THAT(result.problems[0], testing::StartsWith(field.substr(1, field.find(':') - 2)));
    }
    // The value for lives is complete before the text breaks off, but a text that does not parse
    // changes nothing.
    EXPECT_FALSE(Read(R"({"lives": 1, )").parsed);
    EXPECT_EQ(Written(), before);

    // A problem carries the path to the value, even when the point was given as an array, and does
    // not keep later fields from being read.
    EXPECT_THAT(Read(R"({"points": [[1, null]], "lives": 9})").problems,
                testing::ElementsAre("points[0].y: expected a number"));
    EXPECT_EQ(config.lives, 9);
}

}  // namespace
}  // namespace Engine
