#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// The part of a settings asset that does not depend on its type: its name and its place.
class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    /// The type's name without its namespaces.
    virtual std::string AssetName() const;
    virtual bool inResources() const { return true; }
    /// Whether the fields' own defaults may stand in for a missing file.
    virtual bool canUseDefault() const { return true; }
    /// The name by which the game looks the asset up. Sub-folders play no part in it.
    std::optional<std::string> ResoucesPath() const;

    // Where authoring tools keep the asset.
    virtual std::optional<std::string> SubFolder() const { return std::nullopt; }
    virtual std::string ParentFolder() const;
    /// False for an asset that belongs to one machine.
    virtual bool inRepository() const { return true; }
    virtual bool inVMTGeneratedFolder() const { return true; }
    std::string GeneratedFolderName() const;
    std::string AssetNameWithExtension() const;
    std::string AssetPath() const;

protected:
    /// False, with every field untouched, when there is no file or it is not JSON. Whatever is
    /// wrong with a file is logged.
    bool ReadFile();
};

/// Settings that are read from "settings/<AssetName>.json" through the type registry. Fields that
/// the file leaves out keep their defaults. A type that has no file need not be registered.
template <class TSelf>
class SettingsScriptable : public SettingsAsset {
public:
    /// Loaded at first use and kept for the run. Changes are not written back.
    static TSelf& instance() {
        auto& cached = Service<std::unique_ptr<TSelf>>();
        if (!cached) cached = LoadFromResources();
        if (!cached) ThrowMissingObject(typeid(TSelf), {});
        return *cached;
    }

    /// A fresh load. Null only without a usable file, for a type that cannot use its defaults.
    static std::unique_ptr<TSelf> LoadFromResources() {
        auto settings = std::make_unique<TSelf>();
        return settings->ReadFile() || settings->canUseDefault() ? std::move(settings) : nullptr;
    }
};

}  // namespace VelmarTools
