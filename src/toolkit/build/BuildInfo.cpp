/*
 * Completes the build's settings from a cloud manifest, when there is one, and composes the text
 * that describes the build. The work happens in the constructor of `BuildDescription`, which the
 * functions of `BuildInfoManager` reach through `Service`. It writes into the shared `BuildInfo`
 * instance, so code that needs the manifest's values should get the settings through the manager,
 * not from `BuildInfo::instance()` directly.
 */
#include "toolkit/build/BuildInfo.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/types/Json.h"
#include "toolkit/ECSGame/save/DataVersion.h"
#include "toolkit/build/BuildModeSettings.h"
#include "toolkit/collections/Editing.h"
#include "toolkit/collections/Enums.h"
#include "toolkit/scene/SafeSetters.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools {
namespace {

struct BuildDescription {
    BuildDescription() {
        BuildInfo& info = BuildInfo::instance();
        const auto cloudManifest = Resources::Read(BuildInfoManager::cloudManifestPath);
        info.isCloud = cloudManifest.has_value();
        if (info.isCloud) {
            // A manifest that cannot be parsed leaves the dictionary empty, yet the build still
            // counts as a cloud build and its fields are filled with the lookup's defaults.
            manifestDict = Json::ReadAsTexts(*cloudManifest).value_or(manifestDict);
            ApplyManifest(info);
        } else {
            info.cloudBuildNumber = "-1";
            info.cloudBuildTargetName.clear();
        }
        // Composed last, because it reads fields that the manifest may have replaced. It is a
        // snapshot: later changes to `info` do not reach it.
        text = info.ToString();
        if (BuildMode::release() && !info.readyToRelease) {
            Log::Error("Release check errors exist:\n{}",
                       BuildModeSettings::instance().releaseErrors);
        }
    }

    void ApplyManifest(BuildInfo& info) const {
        info.commitHash = FromManifest("scmCommitId");
        info.branch = FromManifest("scmBranch");
        info.cloudBuildNumber = FromManifest("buildNumber");
        // Uses the number read just above, so the order matters; number 57 gives `Cloud#57`.
        info.builtFrom = "Cloud#" + info.cloudBuildNumber;
        info.cloudBuildTargetName = FromManifest("cloudBuildTargetName");
        // Only a version of "0" gives way to the cloud build number; any other value is kept.
        if (info.buildVersion == "0") info.buildVersion = info.cloudBuildNumber;
    }

    std::string FromManifest(const std::string& key) const {
        return Utils::GetValueWithDefault(manifestDict, key);
    }

    std::map<std::string, std::string> manifestDict;
    std::string text;
};

}  // namespace

std::string BuildInfo::platform() {
    const DeviceKind kind = Device::facts().kind;
    if (kind == DeviceKind::Desktop) return "Linux";
    // Every kind other than desktop and Android gets the last name.
    return kind == DeviceKind::Android ? "Android" : "IPhonePlayer";
}

std::string BuildInfo::dataVersion() {
    return std::to_string(ECSGame::DataVersion::versionInd());
}

std::string BuildInfo::commitHashShort() const {
    return StringUtils::WithMaxLength(commitHash, 10);
}

std::string BuildInfo::ToString() const {
    // The first part ends in a dash to join the second: version 1.2, build 57 and data version 3
    // give `1.2(57)-3-`, followed by six fields with dashes between them.
    return fmt::format("{}({})-{}-", App::version(), buildVersion, dataVersion()) +
           fmt::format("{0}-{1}-{2}-{3}-{4}-{5}", Utils::EnumName(BuildMode::type()),
                       readyToReleaseString(), platform(), commitHashShort(), builtFrom,
                       dateString);
}

std::string BuildInfo::CreateDateStringNow() {
    // Rounding down to whole days drops the time of day, which the calendar type cannot take. The
    // day is the local one, so two machines may differ around midnight.
    const std::chrono::year_month_day today(
        std::chrono::floor<std::chrono::days>(Calendar::localNow()));
    // Day, month and year, two digits each; the year 2031 becomes 31.
    return fmt::format("{:02}.{:02}.{:02}", static_cast<unsigned>(today.day()),
                       static_cast<unsigned>(today.month()), static_cast<int>(today.year()) % 100);
}

void BuildInfoManager::Init() {
    Service<BuildDescription>();
}

BuildInfo& BuildInfoManager::settings() {
    // Comes first so that the manifest has been applied before a caller sees the settings.
    Init();
    return BuildInfo::instance();
}

const std::string& BuildInfoManager::buildInfo() {
    return Service<BuildDescription>().text;
}

std::string BuildInfoManager::GetStringFromManifest(const std::string& key) {
    return Service<BuildDescription>().FromManifest(key);
}

void BuildInfoView::OnEnable() {
    Utils::SetTextSafe(buildInfo, BuildInfoManager::buildInfo());
}

}  // namespace VelmarTools
