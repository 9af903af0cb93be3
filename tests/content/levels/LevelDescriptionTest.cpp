/*
 * Spoils a good level one field at a time, writes it out as JSON and checks that reading it back
 * is refused with a message that begins with the file and the field. Broken JSON and an unknown
 * level are tried as well.
 */
#include "content/levels/LevelDescription.h"

#include <gmock/gmock.h>

#include "content/levels/LevelCatalog.h"
#include "engine/scene/Node.h"
#include "engine/types/Json.h"
#include "support/game/GameDriver.h"

namespace Brova::Content {
namespace {

TEST(LevelDescription, WrongOneIsRefusedWithItsFileAndField) {
    Testing::GameDriver game;
    using Level = LevelDescription;
    // The name is where the refusal must point, which may not be what was spoiled: erasing
    // holes[2] is reported at holes[1].partner, because that partner is then gone.
    const std::pair<const char*, void (*)(Level&)> cases[] = {
        {"kind", [](Level& l) { l.kind = "riddle"; }},
        {"difficulty", [](Level& l) { l.difficulty = 4; }},
        {"thread", [](Level& l) { l.thread = 0; }},
        {"stars", [](Level& l) { l.kind = "starChain"; }},
        {"holes[1].part", [](Level& l) { l.holes[1].part = "tail"; }},
        {"holes[1].partner", [](Level& l) { l.holes[1].partner = ""; }},
        {"holes[1].partner", [](Level& l) { l.holes.erase(l.holes.begin() + 2); }},
        {"parts[0].hinge.part", [](Level& l) { l.parts[0].hinge = {"tail"}; }},
        {"parts[1].torn.sprite", [](Level& l) { l.parts[1].torn.sprite = "toys/none"; }},
        {"order", [](Level& l) { std::swap(l.order[0], l.order[1]); }},
        {"order", [](Level& l) { l.order.pop_back(); }},
        {"order[2]", [](Level& l) { l.order[2] = l.order[1]; }},
    };
    // Returning "accepted" makes a missed refusal fail the prefix check and show up in its
    // message.
    const auto refusal = [](const std::string& text) -> std::string {
        try {
            ReadLevelDescription(text, "levels/bear.json");
            return "accepted";
        } catch (const LevelError& error) {
            return error.what();
        }
    };

    for (const auto& [field, spoil] : cases) {
        // Loaded afresh for each case, so that one fault cannot hide behind an earlier one.
        Level level = LoadLevelDescription("bear");
        spoil(level);
        EXPECT_THAT(refusal(Json::Write(Value::View(level))),
                    testing::StartsWith(fmt::format("levels/bear.json: {}: ", field)));
    }
    // Text where a number belongs still names the field, while an unfinished object can name just
    // the file.
    EXPECT_THAT(refusal(R"({"thread": "long"})"), testing::StartsWith("levels/bear.json: thread"));
    EXPECT_THAT(refusal("{"), testing::StartsWith("levels/bear.json: "));
    EXPECT_FALSE(Templates::Load(LevelReference("unicycle").id));
}

}  // namespace
}  // namespace Brova::Content
