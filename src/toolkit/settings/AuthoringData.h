#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/settings/SettingsScriptable.h"

// Data that serves authoring tools; the running game reads none of it.
namespace VelmarTools {

/// How art is copied in from a folder outside the project.
struct UpdateArtResourcesSettings : SettingsScriptable<UpdateArtResourcesSettings> {
    static constexpr const char* placeholder = R"(D:\folder\folder)";

    std::string examplePath;
    std::string folder_in_assets = placeholder;
    std::string folder_external = placeholder;
    bool postProcessing = false;
    std::string folder_external_postprocessed = placeholder;
    bool clipAlpha = false;
    std::uint8_t clipAlphaThreshold = 10;

    bool setupDone() const { return IsSet(folder_in_assets) && IsSet(folder_external); }
    bool inResources() const override { return false; }
    bool inRepository() const override { return false; }

private:
    static bool IsSet(const std::string& folder) {
        return !folder.empty() && folder != placeholder;
    }
};

namespace AssetByTypeAndName {

/// Searches the project's asset database. A running game has none, so it finds nothing.
template <class T>
std::shared_ptr<T> Find(std::string_view /*fileName*/, std::string_view /*type*/ = {},
                        bool /*okIfNotFound*/ = false) {
    return nullptr;
}

}  // namespace AssetByTypeAndName

/// Titles the elements of an edited list by one of their fields.
struct CollectionElementTitleAttribute {
    std::string elementFieldName;
};

/// A reference to a scene that can stand in for its name.
struct SceneField {
    int m_SceneAsset = -1;  ///< The scene's build index.
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
    operator std::string_view() const { return m_SceneName; }
};

}  // namespace VelmarTools
