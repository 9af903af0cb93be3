/*
 * Pairs type and field names, given as strings, with the C++ types and member pointers behind
 * them. One public function runs a helper for each group of types and then hands over to the
 * registration of the saved game types. The strings stand apart from the C++ identifiers: the
 * compiler checks a member pointer but not the name beside it, so renaming a member in C++ leaves
 * its registered name as it was. A new type or field is not picked up by itself and needs its own
 * entry.
 */
#include "toolkit/ToolkitTypes.h"

#include "engine/types/TypeBuilder.h"
#include "toolkit/ECSGame/save/SavedTypes.h"
#include "toolkit/UI/stock/MessageWindow.h"
#include "toolkit/UI/stock/SettingsWindow.h"
#include "toolkit/build/BuildInfo.h"
#include "toolkit/build/BuildModeSettings.h"
#include "toolkit/build/Defines.h"
#include "toolkit/haptics/Haptic.h"
#include "toolkit/input/TouchView.h"
#include "toolkit/localization/LocalizationSettings.h"
#include "toolkit/numbers/ExpFormula.h"
#include "toolkit/root/FrameRate.h"
#include "toolkit/root/VMTSettings.h"
#include "toolkit/serialization/SerializableVector3.h"
#include "toolkit/settings/BalanceSettings.h"
#include "toolkit/text/NicknameGenerator.h"

namespace VelmarTools {
namespace {

// The names here use two prefixes: some types sit directly under `VelmarTools`, others under
// `VelmarTools.EditorTools.BuildModes`. The `using` line hides that difference in the C++ code, so
// take the prefix from the string and not from how the type is spelled.
void RegisterBuildTypes() {
    using namespace EditorTools::BuildModes;
    // Enumerators are paired with their names by hand, so a value added to the enum has no name
    // here until a pair is added too.
    RegisterEnum<BuildModeType>("VelmarTools.BuildModeType", {{"Develop", BuildModeType::Develop},
                                                              {"Test", BuildModeType::Test},
                                                              {"Release", BuildModeType::Release}});
    RegisterEnum<HowToApply>("VelmarTools.EditorTools.BuildModes.HowToApply",
                             {{"AutoSetup", HowToApply::AutoSetup},
                              {"ReleaseCheck", HowToApply::ReleaseCheck},
                              {"Ignore", HowToApply::Ignore}});
    // The `Field` calls are chained on the result of the registration, so they all describe the
    // one class named at its head. A new field has to go in before the closing semicolon.
    RegisterClass<ProjectSettingItemConfig>(
        "VelmarTools.EditorTools.BuildModes.ProjectSettingItemConfig")
        .Field("howToApply", &ProjectSettingItemConfig::howToApply)
        .Field("settingName", &ProjectSettingItemConfig::settingName);
    RegisterClass<BuildModeSettings>("VelmarTools.EditorTools.BuildModes.BuildModeSettings")
        .Field("IOSEnabled", &BuildModeSettings::IOSEnabled)
        .Field("AndroidEnabled", &BuildModeSettings::AndroidEnabled)
        .Field("releaseErrors", &BuildModeSettings::releaseErrors)
        .Field("configs", &BuildModeSettings::configs);
    RegisterClass<DefinesSettings>("VelmarTools.DefinesSettings")
        .Field("defines", &DefinesSettings::defines);
    RegisterClass<BuildInfo>("VelmarTools.BuildInfo")
        .Field("branch", &BuildInfo::branch)
        .Field("commitHash", &BuildInfo::commitHash)
        .Field("buildVersion", &BuildInfo::buildVersion)
        .Field("builtFrom", &BuildInfo::builtFrom)
        .Field("cloudBuildTargetName", &BuildInfo::cloudBuildTargetName)
        .Field("isCloud", &BuildInfo::isCloud)
        .Field("cloudBuildNumber", &BuildInfo::cloudBuildNumber)
        .Field("readyToRelease", &BuildInfo::readyToRelease)
        .Field("dateString", &BuildInfo::dateString);
}

void RegisterSettingsTypes() {
    RegisterClass<FrameRateSettings>("VelmarTools.FrameRateSettings")
        .Field("defaultFPSEnabled", &FrameRateSettings::defaultFPSEnabled)
        .Field("defaultFPS", &FrameRateSettings::defaultFPS);
    RegisterClass<VMTSettings>("VelmarTools.VMTSettings")
        .Field("simulatedInternetDelay", &VMTSettings::simulatedInternetDelay)
        .Field("appleAppId", &VMTSettings::appleAppId);
    // Comes before `HapticSettings`, so the enum's names are already registered when that class
    // is.
    RegisterEnum<HapticType>("VelmarTools.HapticType", {{"Light", HapticType::Light},
                                                        {"Medium", HapticType::Medium},
                                                        {"Heavy", HapticType::Heavy}});
    RegisterClass<HapticSettings>("VelmarTools.HapticSettings")
        .Field("availableInEditor", &HapticSettings::availableInEditor)
        .Field("log", &HapticSettings::log)
        .Field("defaultType", &HapticSettings::defaultType);
    RegisterClass<TouchSettings>("VelmarTools.TouchSettings")
        .Field("picNormal", &TouchSettings::picNormal)
        .Field("picPressed", &TouchSettings::picPressed)
        .Field("okIfNoPics", &TouchSettings::okIfNoPics);
    RegisterClass<NicknameGenerator>("VelmarTools.NicknameGenerator")
        .Field("options", &NicknameGenerator::options);
}

// `using enum` brings the language values into this function's scope, which is why the first table
// can write `EN` without a qualifier. The values of the other two enums stay qualified.
void RegisterLocalizationTypes() {
    using enum Language;
    using Status = LocalizationKeyData::Status;
    // The strings repeat the enumerators' spelling, case included: `CHs` and `CHt` differ only in
    // their last letter.
    RegisterEnum<Language>("VelmarTools.Language", {{"EN", EN},
                                                    {"UA", UA},
                                                    {"RU", RU},
                                                    {"CHs", CHs},
                                                    {"CHt", CHt},
                                                    {"HIN", HIN},
                                                    {"IND", IND},
                                                    {"ESP", ESP}});
    RegisterEnum<ExportFormat>(
        "VelmarTools.ExportFormat",
        {{"CSV", ExportFormat::CSV}, {"PlainText", ExportFormat::PlainText}});
    // The plus sign joins a nested type to its owner, as in .NET type names, while dots separate
    // the namespaces. `Status` is declared inside `LocalizationKeyData`, so a dot there would
    // spell a different name.
    RegisterEnum<Status>("VelmarTools.LocalizationKeyData+Status",
                         {{"Normal", Status::Normal}, {"Obsolete", Status::Obsolete}});
    RegisterClass<TranslationData>("VelmarTools.TranslationData")
        .Field("language", &TranslationData::language)
        .Field("localizedText", &TranslationData::localizedText);
    RegisterClass<LocalizationKeyData>("VelmarTools.LocalizationKeyData")
        .Field("localizationKey", &LocalizationKeyData::localizationKey)
        .Field("paramsCount", &LocalizationKeyData::paramsCount)
        .Field("context", &LocalizationKeyData::context)
        .Field("status", &LocalizationKeyData::status)
        .Field("translations", &LocalizationKeyData::translations);
    RegisterClass<TextReplacement>("VelmarTools.TextReplacement")
        .Field("replaceWhat", &TextReplacement::replaceWhat)
        .Field("replaceToWhat", &TextReplacement::replaceToWhat);
    RegisterClass<LocalizationFont>("VelmarTools.LocalizationFont")
        .Field("language", &LocalizationFont::language)
        .Field("fontAsset", &LocalizationFont::fontAsset);
    // The leading underscore of `_playerLanguage` is part of the registered name. The member must
    // also stay accessible from here, since its address is taken outside the class.
    RegisterClass<LocalizationSettings>("VelmarTools.LocalizationSettings")
        .Field("defaultPlayerLanguage", &LocalizationSettings::defaultPlayerLanguage)
        .Field("_playerLanguage", &LocalizationSettings::_playerLanguage)
        .Field("activeLanguages", &LocalizationSettings::activeLanguages)
        .Field("keys", &LocalizationSettings::keys)
        .Field("exportFormat", &LocalizationSettings::exportFormat)
        .Field("replaceOnImport", &LocalizationSettings::replaceOnImport)
        .Field("fontSettings", &LocalizationSettings::fontSettings);
}

// Both names carry a `UI` segment, which no other name in these helpers has.
void RegisterWindowTypes() {
    RegisterClass<MessageWindowSettings>("VelmarTools.UI.MessageWindowSettings")
        .Field("headerFont", &MessageWindowSettings::headerFont)
        .Field("messageFont", &MessageWindowSettings::messageFont)
        .Field("okFont", &MessageWindowSettings::okFont)
        .Field("windowPic", &MessageWindowSettings::windowPic)
        .Field("buttonPic", &MessageWindowSettings::buttonPic);
    RegisterClass<SettingsModuleSettings>("VelmarTools.UI.SettingsModuleSettings")
        .Field("headerFont", &SettingsModuleSettings::headerFont)
        .Field("captionFont", &SettingsModuleSettings::captionFont)
        .Field("infoFont", &SettingsModuleSettings::infoFont)
        .Field("windowPic", &SettingsModuleSettings::windowPic)
        .Field("crossPic", &SettingsModuleSettings::crossPic)
        .Field("onPic", &SettingsModuleSettings::onPic)
        .Field("offPic", &SettingsModuleSettings::offPic)
        .Field("starsPic", &SettingsModuleSettings::starsPic);
}

void RegisterBalanceTypes() {
    // Registered by name alone: no fields are described for this class here.
    RegisterClass<BalanceSettings>("VelmarTools.DebugTools.BalanceSettings");
    // An interface has a registration call of its own, and only its name is given.
    RegisterInterface<ILocationBalanceSettings>("VelmarTools.DebugTools.ILocationBalanceSettings");
    // This class and `SerializableVector3` are the only ones here given the `Serializable`
    // attribute explicitly. The field names begin with capitals because they match the members.
    RegisterClass<ExpFormula>("VelmarTools.ExpFormula")
        .With(Serializable())
        .Field("Default", &ExpFormula::Default)
        .Field("Base", &ExpFormula::Base)
        .Field("Coef", &ExpFormula::Coef);
    // The one type here that goes through `RegisterStruct` rather than `RegisterClass`.
    RegisterStruct<SerializableVector3>("VelmarTools.SerializableVector3")
        .With(Serializable())
        .Field("x", &SerializableVector3::x)
        .Field("y", &SerializableVector3::y)
        .Field("z", &SerializableVector3::z);
}

}  // namespace

// The helpers are in an unnamed namespace, so other source files can reach them only through this
// function. A new helper has no effect until it is called here.
void RegisterToolkitTypes() {
    RegisterBuildTypes();
    RegisterSettingsTypes();
    RegisterWindowTypes();
    RegisterLocalizationTypes();
    RegisterBalanceTypes();
    ECSGame::RegisterSavedTypes();
}

}  // namespace VelmarTools
