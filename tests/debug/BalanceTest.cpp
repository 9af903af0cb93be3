/*
 * Tests the text export and import of balance configs, and the editor rows built from a registered
 * type. The fixture registers the config types, each test creates nodes that carry them, and the
 * results are read back through the static `instance` or the component itself. A config travels as
 * a named block: a line with the name and a colon, a line of JSON, then a blank line. The editor
 * test builds its own row prefabs, reads the label titles and then types into text fields found by
 * row name.
 */
#include <gmock/gmock.h>

#include "debug/DebugTypes.h"
#include "debug/balance/ConfigExportImport.h"
#include "debug/balance/DebugPanelConfigEditor.h"
#include "debug/balance/ParamEditors.h"
#include "engine/host/App.h"
#include "engine/host/Files.h"
#include "engine/types/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "support/SceneDriver.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/settings/BalanceSettings.h"

namespace VelmarTools::DebugTools {

namespace {

struct Wave {
    int size = 0;
};

struct Alpha : BalanceSettingsOf<Alpha> {
    int value = 1;
};

struct Beta : BalanceSettingsOf<Beta> {
    int value = 2;
};

// Mixes the kinds of member the editor has to tell apart: a list of objects, a list of numbers, an
// empty optional, a 64-bit number, an unserialized field and a value behind accessors.
struct Rich : BalanceSettingsOf<Rich> {
    std::vector<Wave> waves{{5}};
    std::vector<int> prices{7};
    std::optional<Wave> boss;
    std::int64_t wide = 0;
    int hidden = 0;
    int speed_ = 3;

    int speed() const { return speed_; }
    void setSpeed(int speed) { speed_ = speed; }
};

class Balance : public testing::Test {
protected:
    Balance() {
        RegisterToolkitTypes();
        RegisterClass<Alpha>("Alpha").Extends<BalanceSettings>().Field("value", &Alpha::value);
        RegisterClass<Beta>("Beta").Extends<BalanceSettings>().Field("value", &Beta::value);
    }

    static void CreateConfigs() {
        // Beta is created first, so the order of the exported blocks cannot come from the order of
        // creation.
        Node::Create("Beta").Add<Beta>();
        Node::Create("Alpha").Add<Alpha>();
    }

    Testing::SceneDriver game;
};

TEST_F(Balance, ImportAppliesBlocksUpToTheFirstBadOne) {
    CreateConfigs();
    EXPECT_EQ(ConfigExportImport::Export(), "Alpha:\n{\"value\":1}\n\nBeta:\n{\"value\":2}\n\n");

    // Each row gives the text, the two values expected afterwards and the number of errors. Line
    // ends may be CRLF and blocks may come in another order. With unknown names, Old's 5 lands in
    // Alpha, Beta stays 2 and Extra's 9 goes nowhere. A first block that is broken, unnamed or
    // empty leaves the good Beta block after it unapplied.
    const struct {
        std::string text;
        int alpha, beta, errors;
    } cases[] = {
        {"Alpha:\r\n{\"value\":5}\r\n\r\nBeta:\r\n{\"value\":6}", 5, 6, 0},
        {"Beta:\n{\"value\":6}\n\nAlpha:\n{\"value\":5}\n\n", 5, 6, 0},
        {"Old:\n{\"value\":5}\n\nOlder:\n{}\n\nExtra:\n{\"value\":9}\n\n", 5, 2, 0},
        {"Beta:\n{\"value\":6}\n\n", 1, 6, 1},
        {"Alpha:\n{oops\n\nBeta:\n{\"value\":6}\n\n", 1, 2, 1},
        {"no name\n\nBeta:\n{\"value\":6}\n\n", 1, 2, 1},
        {"Alpha:\n\n", 1, 2, 1},
        {"", 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The same two components serve all the cases, so both go back to their starting values
        // first.
        Alpha::instance->value = 1;
        Beta::instance->value = 2;
        ConfigExportImport::Import(c.text);
        EXPECT_EQ(Alpha::instance->value, c.alpha);
        EXPECT_EQ(Beta::instance->value, c.beta);
        EXPECT_EQ(game.log.TakeErrors("balance import"), c.errors);
    }
}

TEST_F(Balance, ADamagedFileDoesNotStopTheStart) {
    App::setMode(AppMode::Develop);
    InstallDebugHooks();
    // Must be written before the configs are created: the test never calls Import itself, so the 5
    // arrives through the installed hooks. The second block is a lone byte that is not valid
    // UTF-8, and the error counts blocks from one.
    Files::WriteAtomically(ConfigExportImport::path(), "Alpha:\n{\"value\":5}\n\n\xff\n\n");
    CreateConfigs();
    EXPECT_EQ(Alpha::instance->value, 5);
    EXPECT_EQ(game.log.TakeErrors("block 2"), 1);
}

TEST_F(Balance, EditorFollowsTheRegistryAndOutlivesAShrunkList) {
    RegisterClass<Wave>("Wave").With(Serializable()).Field("size", &Wave::size);
    RegisterClass<Rich>("Rich")
        .Extends<BalanceSettings>()
        .Field("waves", &Rich::waves)
        .Field("prices", &Rich::prices)
        .Field("boss", &Rich::boss)
        .Field("wide", &Rich::wide)
        .Field("hidden", &Rich::hidden)
        .With(NotSerialized())
        .Property("speed", &Rich::speed, &Rich::setSpeed)
        .Property("readOnly", &Rich::speed);

    // Only numbers and plain labels get a prefab, so these two kinds make up all the rows.
    auto& rows = Node::CreateTemplate("Rows").Add<ConfigEditorPrefabs>();
    rows.intPrefab = rows.node().AddChild("Int").Add<DebugPanelIntEditor>();
    rows.intPrefab->title = rows.intPrefab->node().Add<Label>();
    rows.intPrefab->input = rows.intPrefab->node().Add<TextField>();
    rows.labelPrefab = rows.node().AddChild("Label").Add<DebugPanelParamEditorLabel>();
    rows.labelPrefab->title = rows.labelPrefab->node().Add<Label>();

    auto& config = Node::Create("Rich").Add<Rich>();
    auto& editor = Node::Create("Editor").Add<ConfigEditorFromBehaviour>();
    editor.editorTemplates = rows;
    editor.SetConfig(config);

    std::vector<std::string> titles;
    for (const Label* label : editor.node().FindAllInChildren<Label>()) {
        // Turns the left margin into leading spaces, one for each 30 units, so a margin of 60
        // gives the two spaces before "size".
        titles.push_back(std::string(int(label->margin.x) / 30, ' ') + label->text());
    }
    // The property speed comes first although it is registered after the fields. The members wide,
    // hidden and readOnly get no row, and the empty optional shows as null.
    EXPECT_THAT(titles, testing::ElementsAre("speed", "waves(1)", " 0", "  size", "prices(1)",
                                             " prices[0]", "boss = null"));

    const auto type = [&](const char* row, const char* text) {
        editor.node().FindChild(row)->Get<TextField>().onEndEdit.Raise(text);
    };
    type("speed", "4");
    type("size", "8");
    // 2.5 is not a whole number, so the price keeps its 7.
    type("prices[0]", "2.5");
    EXPECT_EQ(config.speed(), 4);
    EXPECT_EQ(config.waves[0].size, 8);
    EXPECT_EQ(config.prices[0], 7);

    // Replaces the list behind the editor's back. The lookup in `type` still needs a row called
    // "size" after Show, but typing there must neither touch the removed wave nor add a new one.
    config.waves = std::vector<Wave>();
    editor.Show();
    type("size", "9");
    EXPECT_TRUE(config.waves.empty());
}

}  // namespace

}  // namespace VelmarTools::DebugTools
