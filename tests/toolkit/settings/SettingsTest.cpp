/*
 * Checks how settings objects are found, filled and reset, and how build defines and balance
 * configs act on nodes. A settings instance is shared for the length of one run: values come from
 * defaults, then from the JSON file, then from edits in memory, and a relaunch drops those edits.
 * Each test has its own ToolkitDriver where files or nodes are involved.
 */
#include <gtest/gtest.h>

#include "toolkit/ToolkitDriver.h"
#include "toolkit/build/BuildModeSettings.h"
#include "toolkit/build/Defines.h"
#include "toolkit/haptics/Haptic.h"
#include "toolkit/root/FrameRate.h"
#include "toolkit/settings/AuthoringData.h"
#include "toolkit/settings/BalanceSettings.h"

namespace VelmarTools {
namespace {

// Refuses to fall back on defaults, so asking for the instance without a file throws. Being
// outside the repository puts it under LocalSettings.
struct Required : SettingsScriptable<Required> {
    bool canUseDefault() const override { return false; }
    bool inRepository() const override { return false; }
    std::optional<std::string> SubFolder() const override { return "Sub"; }
};

TEST(Settings, AFileOverridesTheFieldsItNamesForOneRun) {
    Testing::ToolkitDriver game;
    game.WriteSettings("HapticSettings", R"({"defaultType": "Heavy"})");
    EXPECT_EQ(HapticSettings::instance().defaultType, HapticType::Heavy);
    EXPECT_TRUE(HapticSettings::instance().availableInEditor);
    EXPECT_THROW(Required::instance(), MissingObjectError);

    FrameRateSettings::instance().defaultFPS = 5;
    EXPECT_EQ(FrameRateSettings::instance().defaultFPS, 5);
    game.Relaunch();
    EXPECT_EQ(FrameRateSettings::instance().defaultFPS, 60);
}

TEST(Settings, ABrokenFileIsLoggedByNameAndTheDefaultsHold) {
    Testing::ToolkitDriver game;
    // Cut-off text, a string where a number belongs, and an unknown field. The first already
    // contains a valid 30, yet 60 is expected: a file that fails is not applied in part.
    for (const char* json :
         {R"({"defaultFPS": 30,)", R"({"defaultFPS": "30"})", R"({"fps": 30})"}) {
        game.WriteSettings("FrameRateSettings", json);
        EXPECT_EQ(FrameRateSettings::LoadFromResources()->defaultFPS, 60) << json;
        EXPECT_EQ(game.log.TakeErrors("FrameRateSettings.json"), 1) << json;
    }
}

TEST(Settings, FoldersDoNotChangeTheLookupName) {
    EXPECT_EQ(BuildModeSettings().AssetPath(),
              "Assets/VelmarToolsGenerated/BuildMode/Resources/BuildModeSettings.asset");
    EXPECT_EQ(Required().ParentFolder(), "Assets/VelmarToolsGenerated/LocalSettings/Sub/Resources");
    EXPECT_EQ(Required().ResoucesPath(), "Required");
    EXPECT_EQ(UpdateArtResourcesSettings().ResoucesPath(), std::nullopt);
}

TEST(Settings, DefinesSwitchNodesOnAndOff) {
    Testing::ToolkitDriver game;
    game.WriteSettings("DefinesSettings", R"({"defines": ["ADS"]})");
    for (const std::string define : {"ADS", "ads"}) {
        Node& holder = Node::CreateTemplate("Holder");
        Node& target = holder.AddChild("Target");
        // The target starts in the opposite of the expected state, so the test passes only if the
        // gate really acts. The names differ only in case, and just ADS is defined.
        target.SetActive(define != "ADS");
        auto& gate = holder.Add<EnabledWhenDefine>();
        gate.define = define;
        gate.parent = target;
        // Leaving the template puts the holder into the scene; the gate's fields are set before
        // that so that it starts with them.
        holder.SetParent(nullptr);
        EXPECT_EQ(target.active(), define == "ADS");
    }
}

struct Prices : BalanceSettingsOf<Prices> {};
struct Rewards : BalanceSettingsOf<Rewards> {};

struct BalanceConfigs : testing::Test {
    BalanceConfigs() {
        // The callbacks count the reads and note how many configs exist at each import. The
        // members below are already initialized when this body runs, so the driver is up by then.
        BalanceSettings::SetDebugBalanceFile({
            .TryReadFile = [this] { return ++reads, "two blocks"; },
            .GetConfigsCount = [](const std::string&) { return 2; },
            .Import =
                [this](const std::string&) {
                    importedAt.push_back(BalanceSettings::instances().size());
                },
        });
    }

    Testing::ToolkitDriver game;
    int reads = 0;
    std::vector<std::size_t> importedAt;
};

TEST_F(BalanceConfigs, TheDebugFileIsImportedWhenItsLastConfigRegisters) {
    App::setMode(AppMode::Develop);
    Node::Create("Prices").Add<Prices>();
    Node::Create("Rewards").Add<Rewards>();
    Node::Create("More prices").Add<Prices>();
    // The first config reads the file and finds two blocks for one instance, so it waits. The
    // second reads again, the counts match and the import runs. The third causes neither a read
    // nor an import.
    EXPECT_EQ(importedAt, std::vector<std::size_t>{2});
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(Prices::instance->tabName(), "More prices");

    // Three configs were registered; the two Prices remain, and instance refers to the newer one.
    DestroyNow(Rewards::instance->node());
    ASSERT_EQ(BalanceSettings::instances().size(), 2U);
    EXPECT_EQ(BalanceSettings::instances().back(), Prices::instance);
}

TEST_F(BalanceConfigs, AReleaseBuildNeverReadsTheDebugFile) {
    Node::Create("Prices").Add<Prices>();
    Node::Create("Rewards").Add<Rewards>();
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(importedAt.empty());
}

}  // namespace
}  // namespace VelmarTools
