/*
 * Checks the text that identifies a build, first from defaults and then from settings files and a
 * cloud manifest written by the test.
 */
#include "toolkit/build/BuildInfo.h"

#include <gmock/gmock.h>

#include "engine/host/App.h"
#include "engine/host/Device.h"
#include "toolkit/ECSGame/save/DataVersion.h"
#include "toolkit/ToolkitDriver.h"

namespace VelmarTools {
namespace {

TEST(BuildInfo, TheBuildDescribesItself) {
    Testing::ToolkitDriver game;
    EXPECT_THAT(BuildInfoManager::settings().ToString(), testing::HasSubstr("-Release-RTR-Linux-"));
    EXPECT_THAT(BuildInfoManager::buildInfo(), testing::ContainsRegex("-Local-..\\...\\...$"));
    // A build number of "-1" marks a build that did not come from the cloud.
    EXPECT_EQ(BuildInfoManager::settings().cloudBuildNumber, "-1");
    EXPECT_EQ(BuildInfo::CreateDateStringNow(), "10.03.25");
}

TEST(BuildInfo, ACloudManifestCompletesIt) {
    Testing::ToolkitDriver game;
    Device::facts().kind = DeviceKind::Android;
    game.WriteSettings("BuildInfo", R"({"buildVersion": "0", "dateString": "12.05.21"})");
    game.WriteSettings("BuildModeSettings", R"({"releaseErrors": "No icon"})");
    game.WriteSettings(
        "CloudBuildManifest",
        R"({"buildNumber": 37, "scmCommitId": "0123456789abcdef", "scmBranch": null})");
    ECSGame::DataVersion::instance()._versionInd = 17;

    // The manifest's number 37 replaces the version "0" from the settings, and the commit id is
    // cut to its first ten characters. The release error turns RTR into NFR and is also logged
    // once.
    EXPECT_EQ(
        BuildInfoManager::buildInfo(),
        std::string(App::version()) + "(37)-17-Release-NFR-Android-0123456789-Cloud#37-12.05.21");
    // A null in the manifest reads as an empty string.
    EXPECT_EQ(BuildInfoManager::GetStringFromManifest("scmBranch"), "");
    EXPECT_EQ(game.log.TakeErrors("Release check errors exist:\nNo icon"), 1);
}

}  // namespace
}  // namespace VelmarTools
