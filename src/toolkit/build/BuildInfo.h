#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace Engine {
class Label;
}

namespace VelmarTools {

/// What the build says about itself; cmake/WriteBuildInfo.cmake writes its file.
struct BuildInfo : SettingsScriptable<BuildInfo> {
    std::string branch;
    std::string commitHash;
    std::string buildVersion;  ///< "0" asks for the cloud build's number.
    std::string builtFrom;
    std::string cloudBuildTargetName;
    bool isCloud = false;
    std::string cloudBuildNumber;
    bool readyToRelease = false;
    std::string dateString;

    static std::string platform();
    static std::string dataVersion();
    std::string commitHashShort() const;
    std::string readyToReleaseString() const { return readyToRelease ? "RTR" : "NFR"; }
    /// Such as "1.4(37)-17-Release-RTR-Android-0123456789-Cloud#37-12.05.21".
    std::string ToString() const;

    /// Today, such as "12.05.21".
    static std::string CreateDateStringNow();

    bool inRepository() const override { return false; }
};

namespace BuildInfoManager {

inline constexpr std::string_view cloudManifestPath = "settings/CloudBuildManifest.json";

/// Completes the settings from the cloud build's manifest, once in a run. The others call it.
void Init();
BuildInfo& settings();
/// Later changes to the settings do not reach it.
const std::string& buildInfo();
/// Empty without a manifest, or without that key.
std::string GetStringFromManifest(const std::string& key);

}  // namespace BuildInfoManager

class BuildInfoView : public Component {
public:
    Ref<Label> buildInfo;

protected:
    void OnEnable() override;
};

}  // namespace VelmarTools
