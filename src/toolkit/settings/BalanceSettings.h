#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::DebugTools {

/// Access to the file in which the debug panel keeps edited balance values.
struct DebugBalanceFile {
    std::function<std::string()> TryReadFile;  ///< Empty when there is no file.
    std::function<int(const std::string& text)> GetConfigsCount;
    std::function<void(const std::string& text)> Import;
};

/// Marks a config that belongs to one location, and so stays out of the debug balance file.
class ILocationBalanceSettings {
public:
    virtual ~ILocationBalanceSettings() = default;
};

/// Gameplay tunables on a node of the scene.
class BalanceSettings : public Component {
public:
    /// The live configs, in the order of their creation.
    static const std::vector<Ref<BalanceSettings>>& instances();

    /// The game hands this in before its configs are created; it holds for the run.
    static void SetDebugBalanceFile(DebugBalanceFile file);

    /// The title of the config's tab in the debug panel.
    virtual std::string tabName() const { return node().name; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Outside a Release build, imports the file once there are as many configs as it has blocks.
    static void LoadDebugBalanceIfNeeded(std::string& loadedText);
};

template <class TSelf>
class BalanceSettingsOf : public BalanceSettings {
public:
    /// The one that was created last.
    static inline Ref<TSelf> instance;

protected:
    void OnCreate() override {
        BalanceSettings::OnCreate();
        instance = dynamic_cast<TSelf&>(*this);
        static PerRun<std::string> loadedText;
        LoadDebugBalanceIfNeeded(*loadedText);
    }
};

}  // namespace VelmarTools::DebugTools

namespace VelmarTools {
using DebugTools::BalanceSettings;
using DebugTools::BalanceSettingsOf;
using DebugTools::ILocationBalanceSettings;
}  // namespace VelmarTools
