/*
 * Works out where a settings asset is kept and fills it from its JSON file. The authoring path
 * joins a base folder, optional sub-folders and the type name, while ReadFile uses the type name
 * alone.
 */
#include "toolkit/settings/SettingsScriptable.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/types/Json.h"
#include "toolkit/root/VelmarManager.h"

namespace VelmarTools {

std::string SettingsAsset::AssetName() const {
    return ShortTypeName(typeid(*this));
}

std::optional<std::string> SettingsAsset::ResoucesPath() const {
    return inResources() ? std::optional(AssetName()) : std::nullopt;
}

std::string SettingsAsset::ParentFolder() const {
    return GeneratedFolderName() + (inResources() ? "/Resources" : "");
}

// Parts are added in a fixed order: a machine-local asset with sub-folder "Ads" ends in
// "/LocalSettings/Ads", after which ParentFolder may add "/Resources".
std::string SettingsAsset::GeneratedFolderName() const {
    std::string folder(inVMTGeneratedFolder() ? VelmarManager::GeneratedFolder
                                              : VelmarManager::AssetsFolder);
    if (!inRepository()) folder += "/LocalSettings";
    if (const auto subFolder = SubFolder()) folder += "/" + *subFolder;
    return folder;
}

std::string SettingsAsset::AssetNameWithExtension() const {
    return AssetName() + ".asset";
}

std::string SettingsAsset::AssetPath() const {
    return ParentFolder() + "/" + AssetNameWithExtension();
}

bool SettingsAsset::ReadFile() {
    const std::optional<std::string> name = ResoucesPath();
    if (!name) return false;
    const std::string path = "settings/" + *name + ".json";
    const std::optional<std::string> text = Resources::Read(path);
    if (!text) return false;

    const auto result = Json::Read(*text, Value::View(*this), Json::UnknownFields::Report);
    // Problems are logged even when parsing succeeded; `parsed` alone decides the result, so a
    // file with an unknown field can still count as read.
    for (const std::string& problem : result.problems) Log::Error("{}: {}", path, problem);
    return result.parsed;
}

}  // namespace VelmarTools
