/*
 * Pairs the names of project settings with a way to apply them, next to the platform switches and
 * the text of the release checks, while questions about the mode go straight to BuildMode.
 */
#pragma once

#include <string>
#include <vector>

#include "toolkit/build/BuildMode.h"
#include "toolkit/build/TargetPlatform.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::EditorTools::BuildModes {

enum class HowToApply { AutoSetup, ReleaseCheck, Ignore };
/// For project settings that cannot be set up automatically.
enum class HowToApplyCantSetup { ReleaseCheck, Ignore };

struct ProjectSettingItemConfig {
    HowToApply howToApply = HowToApply::AutoSetup;
    std::string settingName;
};

struct BuildModeSettings : SettingsScriptable<BuildModeSettings> {
    bool IOSEnabled = true;
    bool AndroidEnabled = true;
    std::string releaseErrors;  ///< What the release checks found.
    std::vector<ProjectSettingItemConfig> configs;

    // These four only forward, so the mode is no field here and cannot be changed through the
    // settings.
    static BuildModeType mode() { return BuildMode::type(); }
    static bool develop() { return BuildMode::develop(); }
    static bool test() { return BuildMode::test(); }
    static bool release() { return BuildMode::release(); }

    // Anything but IOS reads the Android flag, so a platform added to the enum would share that
    // flag until it gets a case here.
    bool PlatformEnabled(TargetPlatform platform) const {
        return platform == TargetPlatform::IOS ? IOSEnabled : AndroidEnabled;
    }
    std::optional<std::string> SubFolder() const override { return "BuildMode"; }
};

}  // namespace VelmarTools::EditorTools::BuildModes

namespace VelmarTools {
using EditorTools::BuildModes::BuildModeSettings;
}
