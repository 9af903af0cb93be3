/*
 * Holds settings records, each passed to SettingsScriptable as its own type, with defaults that
 * apply until something sets them. Values that differ by platform sit in a PerPlatform pair, and a
 * reader takes the right half through current() instead of testing the platform itself.
 */
#pragma once

#include <string>
#include <vector>

#include "toolkit/build/BuildMode.h"
#include "toolkit/build/TargetPlatform.h"
#include "toolkit/settings/SettingsScriptable.h"

/// Identifiers and switches of outside SDKs that this game does not include.
namespace VelmarTools::Integrations {

template <class T>
struct PerPlatform {
    T android{};
    T ios{};

    // Every target other than Android gets the ios half, so that half also serves platforms that
    // are neither. The reference points into this pair and lasts no longer than it does.
    const T& current() const {
        return TargetPlatformUtils::current() == TargetPlatform::Android ? android : ios;
    }
};

struct AttributionSettings : SettingsScriptable<AttributionSettings> {
    PerPlatform<std::string> developerKey;
};

struct SocialNetworkSettings : SettingsScriptable<SocialNetworkSettings> {
    struct Application {
        std::string name;
        std::string id;
    };

    PerPlatform<Application> application;
    bool log = false;
};

struct AnalyticsSdkSettings : SettingsScriptable<AnalyticsSdkSettings> {
    PerPlatform<std::string> key;
};

struct MobileAdsSettings : SettingsScriptable<MobileAdsSettings> {
    struct Ids {
        std::string application;
        std::string rewardedUnit;
        std::string interstitialUnit;
    };

    std::vector<std::string> testDevices;
    PerPlatform<Ids> ids;
    bool enabled = true;
    bool interstitialsEnabled = true;
    bool rewardedEnabled = true;
    std::string mediationKey;
};

struct AdMediationSettings : SettingsScriptable<AdMediationSettings> {
    enum class Consent { Default, Applies, DoesNotApply };
    // Both platform halves start with all three formats on, since the empty braces in PerPlatform
    // keep these defaults.
    struct Formats {
        bool interstitial = true;
        bool rewarded = true;
        bool banner = true;
    };

    std::string sdkKey;  ///< Comes with the build that includes the SDK.
    PerPlatform<Formats> formats;
    Consent consentInEditor = Consent::Applies;
    Consent consentInDevelopment = Consent::Default;
    std::vector<std::string> enabledNetworks;

    Consent consent() const {
        // A release build gives Default whatever consentInDevelopment holds, so a value set for
        // testing cannot reach players.
        return BuildMode::release() ? Consent::Default : consentInDevelopment;
    }
};

}  // namespace VelmarTools::Integrations
